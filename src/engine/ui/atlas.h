#pragma once
#include <optional>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/render/gl.h"

namespace engine {

/// One texture that holds many small pictures, packed on shelves.
class Atlas {
public:
    static constexpr int kSide = 2048;  ///< The largest that every device allows.

    /// Texture coordinates of a picture's top left (`min`) and bottom right (`max`) texel centres.
    std::optional<Rect> Find(uint64_t key) const;
    /// Nothing when there is no room left.
    std::optional<Rect> Add(uint64_t key, const Bitmap& picture);
    void Clear();

    void Bind() const { _texture.Bind(); }

private:
    struct Shelf {
        int top, height, filled;
    };

    Shelf* ShelfFor(int width, int height);

    gl::Texture _texture{kSide, kSide, GL_RGBA8};
    std::vector<Shelf> _shelves;
    std::unordered_map<uint64_t, Rect> _places;
};

}  // namespace engine
