#pragma once
#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// A corner of a particle, a trail, a sprite or a line.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Color color;  ///< Premultiplied: with an alpha of 0 it only adds light.
};

/// See-through quadrilaterals that share a texture, to be drawn from the back to the front in one call.
class QuadBatch {
public:
    /// What a `QuadVertex` takes for a colour of which a share only adds light.
    static Color Premultiplied(Color color, float additive = 0);

    void Clear();
    bool IsEmpty() const { return _vertices.empty(); }

    /// The corners go round the quadrilateral, either way.
    void Add(const std::array<QuadVertex, 4>& corners);
    /// `picture` is in texture coordinates, whose least v is the top.
    void Add(Vec3 center, Vec3 halfRight, Vec3 halfUp, const Rect& picture, Color premultiplied);

    const std::vector<QuadVertex>& Vertices() const { return _vertices; }
    /// Triangles, those farthest from `eye` first.
    const std::vector<uint32_t>& SortedIndices(Vec3 eye);

private:
    std::vector<QuadVertex> _vertices;
    std::vector<std::pair<float, uint32_t>> _order;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
