#pragma once
#include <span>

#include "engine/core/geometry.h"
#include "engine/core/matrix.h"

namespace engine {

/// Both look along +z, and map the near and the far plane to depths -1 and 1.
Mat4 Perspective(float verticalDegrees, float aspect, float nearClip, float farClip);
Mat4 Orthographic(Vec2 halfSize, float nearClip, float farClip);

/// Left, right, bottom, top, near, far; the normals point inward.
std::array<Plane, 6> FrustumOf(const Mat4& viewProjection);
/// May say yes of a box just outside a corner.
bool Intersects(std::span<const Plane> frustum, const Bounds& bounds);

}  // namespace engine
