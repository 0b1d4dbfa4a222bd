/*
 * Builds the projection matrices, derives the planes that bound what a view-projection matrix
 * keeps, and tests boxes against them.
 */
#include "engine/render/projection.h"

namespace engine {

Mat4 Perspective(float verticalDegrees, float aspect, float nearClip, float farClip) {
    // The cotangent of half the angle, 1 at 90 degrees. The clamp keeps it finite and positive.
    const float zoom = 1 / std::tan(Clamp(verticalDegrees, 0.01f, 179.0f) * kRadiansPerDegree / 2);
    Mat4 matrix;
    matrix.At(0, 0) = zoom / aspect;
    matrix.At(1, 1) = zoom;
    matrix.At(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    matrix.At(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
    matrix.At(3, 2) = 1;
    matrix.At(3, 3) = 0;
    return matrix;
}

Mat4 Orthographic(Vec2 halfSize, float nearClip, float farClip) {
    const float depth = farClip - nearClip;
    return Mat4::Compose({0, 0, -(farClip + nearClip) / depth}, {}, {1 / halfSize.x, 1 / halfSize.y, 2 / depth});
}

std::array<Plane, 6> FrustumOf(const Mat4& viewProjection) {
    std::array<Plane, 6> planes;
    for (int side = 0; side < 6; ++side) {
        const auto term = [&](int column) {
            // A point is kept while -w <= x <= w, and likewise for y and z. Row 3 plus or minus an
            // axis's row is one such limit, written as a plane.
            return viewProjection.At(3, column) + (side % 2 == 0 ? 1.0f : -1.0f) * viewProjection.At(side / 2, column);
        };
        const Vec3 normal(term(0), term(1), term(2));
        planes[side] = {normal / normal.Length(), term(3) / normal.Length()};
    }
    return planes;
}

bool Intersects(std::span<const Plane> frustum, const Bounds& bounds) {
    const Vec3 center = bounds.Center(), half = bounds.Size() / 2;
    // The dot product is the box's reach along the normal, so a box fails only when wholly behind
    // one plane.
    return std::ranges::all_of(
        frustum, [&](const Plane& plane) { return plane.DistanceTo(center) + Dot(Abs(plane.normal), half) >= 0; });
}

}  // namespace engine
