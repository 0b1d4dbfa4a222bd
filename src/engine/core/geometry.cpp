/*
 * Intersects rays with planes and refits boxes after a transform.
 */
#include "engine/core/geometry.h"

#include "engine/core/matrix.h"

namespace engine {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = normal.Normalized();
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    constexpr float kParallel = 1e-7f;
    const float approach = -Dot(normal, ray.direction);
    if (std::abs(approach) < kParallel) return {};
    // From 3 above, heading straight down, this is 3 / 1. From below heading up it is -3 / -1, so
    // both sides are hit.
    const float along = DistanceTo(ray.origin) / approach;
    if (along < 0) return {};
    return along;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute values keep a turned or mirrored axis from shrinking the box.
    return Around(matrix.TransformPoint(Center()),
                  Abs(matrix.Column(0)) * size.x + Abs(matrix.Column(1)) * size.y + Abs(matrix.Column(2)) * size.z);
}

}  // namespace engine
