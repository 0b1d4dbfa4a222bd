/*
 * Keeps pictures as plain bytes and moves them to and from PNG files through SDL surfaces. Both
 * directions use SDL's RGBA32 format, whose bytes lie in the order red, green, blue, alpha on
 * every platform, so no channel needs swapping.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/input/input.h"
#include "engine/platform/file_system.h"

namespace engine {
namespace {
constexpr size_t kChannels = 4;
}

Bitmap::Bitmap(int width, int height) : width(width), height(height), bytes(kChannels * width * height) {}

Color Bitmap::At(int x, int y) const {
    // Only the offset as a whole is checked, so x must be below the width.
    const uint8_t* pixel = &bytes.at(kChannels * (static_cast<size_t>(y) * width + x));
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) * (1.0f / 255);
}

Color Bitmap::AtScreenPoint(float x, float y) const {
    // The far edge would land one past the last pixel, hence the clamp. Rows count from the top
    // but y from the bottom, so y is turned over.
    return At(Clamp(FloorToInt(x / Screen::kWidth * static_cast<float>(width)), 0, width - 1),
              Clamp(FloorToInt((1 - y / Screen::kHeight) * static_cast<float>(height)), 0, height - 1));
}

void Bitmap::Premultiply() {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += kChannels) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division would
        // give 100. A second call would darken the colours again.
        for (size_t channel = 0; channel < 3; ++channel)
            bytes[pixel + channel] = static_cast<uint8_t>((bytes[pixel + channel] * bytes[pixel + 3] + 127) / 255);
    }
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the bytes rather than copying them, so freeing it leaves the bitmap
    // whole.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, 32,
                                           static_cast<int>(kChannels) * width, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw FileError(fmt::format("can't write {}: {}", path, SDL_GetError()));
}

Bitmap Bitmap::LoadPng(const std::string& path) {
    SDL_Surface* file = IMG_Load(path.c_str());
    SDL_Surface* surface = file ? SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(file);
    if (!surface) throw FileError(fmt::format("can't read {}: {}", path, SDL_GetError()));
    Bitmap bitmap(surface->w, surface->h);
    const size_t rowSize = kChannels * static_cast<size_t>(surface->w);
    for (int y = 0; y < surface->h; ++y) {
        // A surface's rows may be padded, so the pitch steps through the source while the bitmap
        // stays tightly packed.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        std::copy(row, row + rowSize, bitmap.bytes.begin() + static_cast<ptrdiff_t>(rowSize * y));
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace engine
