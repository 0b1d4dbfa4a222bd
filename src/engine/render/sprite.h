#pragma once
#include "engine/content/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A picture from an SVG file, which can be drawn sharp at any size.
class Sprite : public Asset {
public:
    void LoadText(const std::string& text) override;

    /// In the SVG's own units.
    Vec2 Size() const { return _size; }
    /// The edges that a sliced image doesn't stretch: left, bottom, right, top, in the same units.
    Vec4 Border() const { return _border; }

    /// Stretched to exactly that many pixels.
    Bitmap Rasterize(int width, int height) const;

private:
    std::string _body;  ///< The drawing, without a size of its own.
    Vec2 _origin;
    Vec2 _size = Vec2::One();
    Vec4 _border;
};

/// Any sprite can be a material's texture.
using Texture = Sprite;

}  // namespace engine
