/*
 * Sorts a backdrop's triangles by their direction from the vertical axis, so that only those near
 * the view are drawn. Use regroups the indices and uploads them once per mesh; RunsIn then tests
 * the bounds of each slice and joins neighbours into runs. The angles are taken around the mesh's
 * origin, so the eye must be there when it is drawn.
 */
#include "engine/render/backdrop_slices.h"

#include "engine/render/projection.h"

namespace engine {
namespace {

constexpr float kSliceAngle = 2 * kPi / BackdropSlices::kSlices;  // Radians.

/// Around the vertical axis, from 0 to 2π; none for a point on the axis.
std::optional<float> AngleOf(Vec3 point) {
    if (point.x == 0 && point.z == 0) return {};
    const float angle = std::atan2(point.x, point.z);
    return angle < 0 ? angle + 2 * kPi : angle;
}

/// The slice that holds all of a triangle's corners but perhaps those of the next one, if any does.
std::optional<int> SliceOf(const std::array<Vec3, 3>& corners) {
    std::array<float, 3> angles;
    for (size_t i = 0; i < corners.size(); ++i) {
        const std::optional<float> angle = AngleOf(corners[i]);
        if (!angle) return {};
        angles[i] = *angle;
    }
    std::ranges::sort(angles);
    // The widest gap between corners is the side that the triangle doesn't reach round; it starts after it.
    const std::array gaps = {angles[1] - angles[0], angles[2] - angles[1], angles[0] + 2 * kPi - angles[2]};
    const auto widest = static_cast<size_t>(std::ranges::max_element(gaps) - gaps.begin());
    // What the widest gap leaves is the angle the triangle spans. Corners at 2, 5 and 355 degrees
    // have gaps of 3, 350 and 7, so it spans 10, which fits into 11.25. It starts at 355, and 355
    // / 11.25 puts it in slice 31.
    if (2 * kPi - gaps[widest] > kSliceAngle) return {};
    const float start = angles[(widest + 1) % angles.size()];
    // A tiny negative angle plus 2π can round to 2π itself, which would give slice 32.
    return std::min(static_cast<int>(start / kSliceAngle), BackdropSlices::kSlices - 1);
}

}  // namespace

void BackdropSlices::Use(const Mesh& mesh) {
    if (mesh.Identity() == _mesh) return;
    _mesh = mesh.Identity();

    const MeshData& data = mesh.Data();
    std::vector<uint32_t> allAround;
    std::array<std::vector<uint32_t>, kSlices> slices;
    std::array<Bounds, kSlices> bounds;
    // Adding to i rather than subtracting from the unsigned size keeps an empty mesh from wrapping
    // round.
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::span<const uint32_t, 3> triangle(&data.indices[i], 3);
        const std::array<Vec3, 3> corners = {data.vertices[triangle[0]].position, data.vertices[triangle[1]].position,
                                             data.vertices[triangle[2]].position};
        const std::optional<int> slice = SliceOf(corners);
        std::vector<uint32_t>& into = slice ? slices[*slice] : allAround;
        if (slice) {
            const Bounds own = Bounds{corners[0], corners[0]}.Including(corners[1]).Including(corners[2]);
            bounds[*slice] = slices[*slice].empty() ? own : bounds[*slice].Including(own);
        }
        into.insert(into.end(), triangle.begin(), triangle.end());
    }

    std::vector<uint32_t> indices = std::move(allAround);
    _allAround = {0, static_cast<uint32_t>(indices.size())};
    _slices.clear();
    for (int slice = 0; slice < kSlices; ++slice) {
        // The range is noted before the slice's indices are appended, so the current size is where
        // it starts. Empty slices are kept too, with a count of 0.
        _slices.push_back(
            {bounds[slice], {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(slices[slice].size())}});
        indices.insert(indices.end(), slices[slice].begin(), slices[slice].end());
    }
    _geometry.Upload(data.vertices, indices, GL_STATIC_DRAW);
}

// The span points into _runs and holds until the next call.
std::span<const IndexRange> BackdropSlices::RunsIn(std::span<const Plane> frustum) {
    _runs.assign({_allAround});
    for (const Slice& slice : _slices) {
        if (slice.indices.count == 0 || !Intersects(frustum, slice.bounds)) continue;
        IndexRange& last = _runs.back();
        // With 30 indices all around and slice 0 at 30 to 42, both become one run of 42. If slice
        // 1 (42 to 48) is out of view, slice 2 starts a new run at 48.
        if (last.first + last.count == slice.indices.first) {
            last.count += slice.indices.count;
        } else {
            _runs.push_back(slice.indices);
        }
    }
    return _runs;
}

}  // namespace engine
