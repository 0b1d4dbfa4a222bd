/*
 * Gathers quadrilaterals, four vertices each, and orders them for blending; the vertices stay put
 * and only the indices are sorted.
 */
#include "engine/render/quad_batch.h"

namespace engine {

Color QuadBatch::Premultiplied(Color color, float additive) {
    // With alpha 0.5 and half of it additive, the colour is halved and the alpha becomes 0.25.
    return (color * color.a).WithAlpha(color.a * (1 - additive));
}

void QuadBatch::Clear() { _vertices.clear(); }

void QuadBatch::Add(const std::array<QuadVertex, 4>& corners) {
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void QuadBatch::Add(Vec3 center, Vec3 halfRight, Vec3 halfUp, const Rect& picture, Color premultiplied) {
    Add({{{center - halfRight + halfUp, picture.min, premultiplied},
          {center + halfRight + halfUp, {picture.max.x, picture.min.y}, premultiplied},
          {center + halfRight - halfUp, picture.max, premultiplied},
          {center - halfRight - halfUp, {picture.min.x, picture.max.y}, premultiplied}}});
}

const std::vector<uint32_t>& QuadBatch::SortedIndices(Vec3 eye) {
    _order.clear();
    for (uint32_t first = 0; first < _vertices.size(); first += 4) {
        // Opposite corners, whose midpoint is the centre of a parallelogram.
        const Vec3 center = (_vertices[first].position + _vertices[first + 2].position) / 2;
        const float distance = (center - eye).SquaredLength();
        // NaN compares false with everything, which breaks the ordering that the sort requires.
        // Distances are negated to put the farthest first.
        if (!std::isnan(distance)) _order.emplace_back(-distance, first);
    }
    std::ranges::sort(_order);

    _indices.clear();
    for (const auto& [distance, first] : _order)
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // Refers to a member, which the next call overwrites.
    return _indices;
}

}  // namespace engine
