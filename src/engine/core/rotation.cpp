/*
 * Builds, blends and measures rotations as unit quaternions. Most results pass through
 * `Normalized`, which removes common factors and rounding drift, so the formulas before it may
 * leave out scale. A quaternion and its negative are the same rotation, which is why the blends
 * and `Angle` look at the sign of a dot product or drop the sign of w.
 */
#include "engine/core/rotation.h"

namespace engine {
namespace {

Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    return Quat(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB)
        .Normalized();
}

// Up is replaced by forward when `v` is nearly vertical, as the cross product would shrink towards
// zero there.
Vec3 AnyPerpendicular(Vec3 v) { return Cross(std::abs(v.y) < 0.9f ? Vec3::Up() : Vec3::Forward(), v).Normalized(); }

/// Builds the quaternion from its largest component, which keeps it accurate.
Quat FromAxes(Vec3 r, Vec3 u, Vec3 f) {
    // Each branch yields the wanted quaternion times four times its largest component; normalising
    // takes that factor out.
    if (r.x + u.y + f.z > 0) return Quat(u.z - f.y, f.x - r.z, r.y - u.x, 1 + r.x + u.y + f.z).Normalized();
    if (r.x >= u.y && r.x >= f.z) return Quat(1 + r.x - u.y - f.z, r.y + u.x, r.z + f.x, u.z - f.y).Normalized();
    if (u.y > f.z) return Quat(u.x + r.y, 1 + u.y - r.x - f.z, f.y + u.z, f.x - r.z).Normalized();
    return Quat(f.x + r.z, f.y + u.z, 1 + f.z - r.x - u.y, r.y - u.x).Normalized();
}

/// Rounding must not turn 0 into 359.9999.
float InFullTurn(float radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = radians * kDegreesPerRadian;
    return std::abs(degrees) < kNoise ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat Quat::Euler(Vec3 angles) {
    // The product of the turns about y, x and z, with its zero terms left out. Adding 0 makes a zero
    // component +0, as those terms did, so the result keeps every bit.
    const Vec3 half = angles * (kRadiansPerDegree / 2);
    const float sx = std::sin(half.x), cx = std::cos(half.x), sy = std::sin(half.y), cy = std::cos(half.y);
    const float sz = std::sin(half.z), cz = std::cos(half.z);
    const Quat yx(cy * sx + 0, sy * cx + 0, 0 - sy * sx, cy * cx);
    return Quat(yx.x * cz + yx.y * sz + 0, yx.y * cz - yx.x * sz + 0, yx.w * sz + yx.z * cz + 0, yx.w * cz - yx.z * sz);
}

Quat Quat::AngleAxis(float angle, Vec3 axis) {
    const float half = angle * kRadiansPerDegree / 2;
    const Vec3 v = axis.Normalized() * std::sin(half);
    return Quat(v.x, v.y, v.z, std::cos(half)).Normalized();
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    // Normalising has already turned too short a vector into exactly zero, so plain equality is
    // enough here and for `right`.
    if (forward == Vec3()) return {};
    const Vec3 right = Cross(up, forward).Normalized();
    // `forward` lies along `up`, or `up` is zero, so no right axis can be derived; the direct turn
    // from +z leaves roll unspecified.
    if (right == Vec3()) return FromTo(Vec3::Forward(), forward);
    return FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    constexpr float kOpposite = -0.999999f;
    from = from.Normalized();
    to = to.Normalized();
    // For opposite vectors both the cross product and `1 + Dot` vanish, so a half turn about some
    // perpendicular axis stands in.
    if (Dot(from, to) < kOpposite) return AngleAxis(180, AnyPerpendicular(from));
    const Vec3 axis = Cross(from, to);
    // Adding 1 to the cosine halves the angle: for a right angle the axis has length 1 and w is 1,
    // which normalises to the sine and cosine of 45 degrees.
    return Quat(axis.x, axis.y, axis.z, 1 + Dot(from, to)).Normalized();
}

Vec3 Quat::EulerAngles() const {
    constexpr float kVertical = 1e-4f;
    const Vec3 right = *this * Vec3::Right();
    const Vec3 forward = *this * Vec3::Forward();
    const float level = forward.WithY(0).Length();
    // `level` is never negative, so pitch stays within 90 degrees of the horizon; looking 30
    // degrees up gives -30, returned as 330.
    const float pitch = InFullTurn(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < kVertical) return {pitch, InFullTurn(std::atan2(-right.z, right.x)), 0};
    return {pitch, InFullTurn(std::atan2(forward.x, forward.z)),
            InFullTurn(std::atan2(right.y, (*this * Vec3::Up()).y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quat(x / length, y / length, z / length, w / length) : Quat();
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    return 2 * std::atan2(Vec3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * kDegreesPerRadian;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return Blend(from, 1 - t, to, t * Sign(Dot(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    constexpr float kNearlyEqual = 0.9995f;
    const float cosine = std::abs(Dot(from, to));
    const float side = Sign(Dot(from, to));
    // For a tiny arc both sines near zero lose precision, and a straight blend is practically the
    // same.
    if (cosine > kNearlyEqual) return Blend(from, 1 - t, to, t * side);
    const float arc = std::acos(cosine);
    // The usual division by `sin(arc)` is left out because `Blend` normalises.
    return Blend(from, std::sin((1 - t) * arc), to, std::sin(t * arc) * side);
}

Quat RotateTowards(Quat current, Quat target, float maxAngle) {
    const float angle = Angle(current, target);
    // With 90 degrees to go and a `maxAngle` of 30, t is 1/3. The test for 0 prevents a division
    // by zero when `maxAngle` is negative.
    return angle <= maxAngle || angle == 0 ? target : SlerpUnclamped(current, target, maxAngle / angle);
}

}  // namespace engine
