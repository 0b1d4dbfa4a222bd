/*
 * Vector operations that need more than a line of arithmetic. The `Vec2` versions go through
 * `Vec3` with z at 0, so each rule is written once.
 */
#include "engine/core/vector.h"

namespace engine {

Vec2 ClampLength(Vec2 v, float maxLength) { return ClampLength(Vec3(v), maxLength).XY(); }

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return MoveTowards(Vec3(current), Vec3(target), maxStep).XY();
}

Vec3 ClampLength(Vec3 v, float maxLength) { return v.Length() > maxLength ? v.Normalized() * maxLength : v; }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for 0 matters when `maxStep` is negative, which otherwise moves away from the
    // target.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    // Each axis is damped by itself, with its own component of `velocity`.
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec3 from, Vec3 to) {
    if (from == Vec3() || to == Vec3()) return 0;
    // `atan2` needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine
    // doesn't.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * kDegreesPerRadian;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

}  // namespace engine
