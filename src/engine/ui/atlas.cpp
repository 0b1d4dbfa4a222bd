/*
 * Packs pictures from left to right on the shelves of one texture and remembers their places by
 * key. `Add` takes new room even for a known key, so `Find` comes first; room comes back only
 * through `Clear`.
 */
#include "engine/ui/atlas.h"

namespace engine {
namespace {
constexpr int kShelfStep = 32;  // Texels. Heights are rounded up to it, so that similar pictures share a shelf.
}

std::optional<Rect> Atlas::Find(uint64_t key) const {
    const auto place = _places.find(key);
    return place == _places.end() ? std::nullopt : std::optional(place->second);
}

std::optional<Rect> Atlas::Add(uint64_t key, const Bitmap& picture) {
    Shelf* shelf = ShelfFor(picture.width, (picture.height + kShelfStep - 1) / kShelfStep * kShelfStep);
    if (!shelf) return std::nullopt;
    const int left = std::exchange(shelf->filled, shelf->filled + picture.width);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf->top, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.bytes.data());
    // A picture 10 texels wide at 20 runs from 20.5 to 29.5, divided by `kSide`.
    const Vec2 first(left + 0.5f, shelf->top + 0.5f);
    return _places[key] = {first / kSide, (first + Vec2(picture.width - 1, picture.height - 1)) / kSide};
}

void Atlas::Clear() {
    // The texels stay until later pictures overwrite them, so places handed out before no longer
    // hold.
    _shelves.clear();
    _places.clear();
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= height && shelf.filled + width <= kSide;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    // For a height of 32, a shelf of 64 would waste half its height, so it is used only if no new
    // shelf fits below.
    if (lowest && lowest->height < 2 * height) return lowest;

    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + height > kSide) return lowest;
    return &_shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace engine
