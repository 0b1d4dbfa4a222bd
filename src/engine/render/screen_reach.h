#pragma once
#include "engine/core/geometry.h"
#include "engine/core/matrix.h"

namespace engine {

/// The pixels of a `screen` (in pixels) over which the points of `box` show whose depth in front of the
/// eye, in metres, lies between `nearest` and `furthest`. The rectangle is rounded outward, and empty
/// (its size not above 0) when there are no such points.
Rect ScreenReach(const Bounds& box, const Mat4& viewProjection, float nearest, float furthest, Vec2 screen);

}  // namespace engine
