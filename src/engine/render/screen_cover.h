#pragma once
#include <optional>
#include <span>

#include "engine/core/geometry.h"
#include "engine/core/matrix.h"

namespace engine {

/// A flat, convex quadrilateral, its corners in the order in which its two triangles wind.
using Quad = std::array<Vec3, 4>;

/// The quadrilateral that two triangles, given by their corners, make together when they share an edge and make a
/// flat, convex one that faces the way they both face; none otherwise.
std::optional<Quad> QuadOf(std::span<const Vec3, 6> corners);

/// Rows of pixels, from the bottom: `first` up to but not including `end`.
struct Rows {
    int first = 0, end = 0;

    int Count() const { return end - first; }
};

/// The rows of a `screen` (in pixels) in which an opaque quad covers every sample of every pixel, drawn with
/// `viewProjection` and faces that wind clockwise on the screen culled or not (`clockwiseCulled`), and only up to
/// `furthest` of the depth range (-1 to 1). Empty when it covers no row whole, or faces away.
Rows RowsCovered(const Quad& quad, const Mat4& viewProjection, Vec2 screen, bool clockwiseCulled, float furthest);

}  // namespace engine
