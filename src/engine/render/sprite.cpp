/*
 * Loading keeps an SVG as text rather than pixels: it reads the size and border from the root tag,
 * then stores the drawing with that tag renamed to a group. Rasterizing wraps the stored group in
 * a new root of the wanted pixel size and has SDL_image draw it. Nothing is cached, so each call
 * parses the drawing again.
 */
#include "engine/render/sprite.h"

#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

/// The numbers in an attribute of a tag; none when it lacks the attribute.
std::vector<float> Numbers(const std::string& tag, const std::string& attribute) {
    // A match counts only after whitespace, so that asking for width passes over stroke-width. The
    // search starts at index 1, which keeps `place - 1` within the tag.
    size_t place = 0;
    do {
        place = tag.find(attribute + "=", place + 1);
    } while (place != std::string::npos && !std::isspace(static_cast<unsigned char>(tag[place - 1])));
    if (place == std::string::npos) return {};

    // Skips the equals sign and the opening quote; `substr` throws for a start past the end, hence
    // the limit. Reading stops at the closing quote, so "0,0,64,32" gives four numbers.
    std::string value = tag.substr(std::min(place + attribute.size() + 2, tag.size()));
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

/// Beyond this a coordinate is a mistake, and the rasteriser would spend minutes on the line it draws.
constexpr double kLargestCoordinate = 100'000;

/// The first number in the drawing whose size is past all reason, if any. Colours are skipped.
std::optional<double> AbsurdNumberIn(const std::string& body) {
    // A colour such as #1e9999 would otherwise read as infinity. The minus sign isn't part of what
    // is parsed, so -200000 is found, and returned, as 200000.
    for (size_t at = 0; at < body.size(); ++at) {
        const char letter = body[at];
        if (letter == '#') {
            while (at + 1 < body.size() && std::isalnum(static_cast<unsigned char>(body[at + 1]))) ++at;
        } else if (std::isdigit(static_cast<unsigned char>(letter))) {
            char* end = nullptr;
            const double number = std::strtod(body.c_str() + at, &end);
            if (std::abs(number) > kLargestCoordinate) return number;
            // `end` is past at least the one digit, and the loop's own step makes up for the 1
            // taken off.
            at = static_cast<size_t>(end - body.c_str()) - 1;
        }
    }
    return std::nullopt;
}

}  // namespace

void Sprite::LoadText(const std::string& text) {
    const size_t open = text.find("<svg");
    // Searching from `npos` finds nothing, so the one check below also covers a missing "<svg".
    const size_t close = text.find('>', open);
    if (close == std::string::npos) throw ContentError("expected an <svg> element");
    const std::string tag = text.substr(open, close - open);

    const auto box = Numbers(tag, "viewBox"), width = Numbers(tag, "width"), height = Numbers(tag, "height");
    // Cleared so that a tag with no usable size fails the check below instead of keeping an
    // earlier one. A viewBox wins over width and height.
    _size = {};
    if (box.size() == 4) {
        _origin = {box[0], box[1]};
        _size = {box[2], box[3]};
    } else if (!width.empty() && !height.empty()) {
        _size = {width[0], height[0]};
    }
    if (_size.x <= 0 || _size.y <= 0) throw ContentError("the <svg> element needs a viewBox, or a width and a height");

    if (const auto border = Numbers(tag, "data-border"); border.size() == 4) {
        _border = {border[0], border[1], border[2], border[3]};
    } else if (!border.empty()) {
        throw ContentError("data-border needs four numbers");
    }
    // As a group, the element still hands its fill and stroke down.
    _body = "<g" + text.substr(open + std::string_view("<svg").size());
    if (const auto number = AbsurdNumberIn(_body)) {
        throw ContentError(fmt::format("{} is out of range: coordinates lie within ±{}", *number, kLargestCoordinate));
    }
}

Bitmap Sprite::Rasterize(int width, int height) const {
    Bitmap bitmap(std::max(width, 1), std::max(height, 1));
    const std::string svg =
        fmt::format(R"svg(<svg width="{0}" height="{1}" viewBox="{2} {3} {4} {5}" preserveAspectRatio="none">{6})svg",
                    bitmap.width, bitmap.height, _origin.x, _origin.y, _size.x, _size.y, _body);
    // SDL reads the string in place, so `svg` must outlive `source`. The loader leaves the source
    // open, and closing it before the check covers failure too.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(source);
    SDL_RWclose(source);
    if (!surface) throw ContentError(fmt::format("{}: {}", DebugName(), SDL_GetError()));

    // The smaller of the two sizes keeps the copy inside both buffers.
    SDL_ConvertPixels(std::min(surface->w, bitmap.width), std::min(surface->h, bitmap.height), surface->format->format,
                      surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), bitmap.width * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace engine
