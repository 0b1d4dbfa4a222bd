/*
 * Plain value types for two, three and four floats, with the arithmetic that rotations and
 * matrices build on. Operators return new values, and the compound ones are written through them,
 * so each formula stands in one place. Whatever needs a square root goes through `Length` and is
 * not `constexpr`. `Normalized` answers with an exact zero vector when there is no direction, and
 * callers test for that by equality.
 */
#pragma once
#include "engine/core/scalar.h"

namespace engine {

/// Shorter vectors than this have no direction: they normalise to zero.
constexpr float kShortestVector = 1e-5f;

// Has no implicit conversion to or from `Vec3`; `Vec3(v)` and `XY` make the change of dimension
// visible.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    static constexpr Vec2 One() { return {1, 1}; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    // The length is tested before dividing, so a zero vector gives zero and not NaN. A length of
    // exactly `kShortestVector` counts as too short as well.
    Vec2 Normalized() const { return Length() > kShortestVector ? *this / Length() : Vec2(); }

    // Whatever isn't 0 means y, so an index is never checked. The reference lets loops over axes
    // write components.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Goes axis by axis, which suits scaling; for the scalar product use `Dot`.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // `s` must not be 0; nothing here checks it.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    // Compares components exactly, without tolerance: 0 equals -0, and a vector holding NaN
    // doesn't even equal itself.
    constexpr bool operator==(const Vec2&) const = default;
};

/// Left-handed: x right, y up, z forward. `*` between two vectors goes axis by axis.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a `Vec2` never slips into a three-dimensional overload of functions such
    // as `Distance` or `Dot` unnoticed.
    constexpr explicit Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }

    // Cheaper than `Length` for comparing distances, as long as the limit is squared too.
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vec3 Normalized() const { return Length() > kShortestVector ? *this / Length() : Vec3(); }
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }

    // 0 is x, 1 is y, and any other index falls through to z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;
};

// An aggregate whose w starts at 0, so a point that a matrix should move needs its w set to 1.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    // Drops w without dividing by it; a perspective divide is up to the caller.
    constexpr Vec3 XYZ() const { return {x, y, z}; }
    constexpr bool operator==(const Vec4&) const = default;
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// At t = 1 rounding may miss `to` by a little, and t outside 0 to 1 extrapolates.
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of arguments sets the sign: `Cross(Up, Forward)` is `Right`, and swapping them gives
// its negative. Parallel vectors give zero.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// Works per axis, so the result may be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3, 0). With
// `Max` it yields the corners of a box around both points.
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
constexpr Vec3 Abs(Vec3 v) { return Max(v, -v); }
// `normal` must have length 1, or the result is scaled wrongly. Moving by (1, -1, 0) against a
// floor with normal (0, 1, 0), the dot product is -1 and the result (1, 1, 0).
constexpr Vec3 Reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * Dot(v, normal)); }
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 Project(Vec3 v, Vec3 onto);
// What is left after `Project` is taken away; `normal` may have any length, and a zero one leaves
// `v` unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// Degrees, 0 to 180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// Degrees, -180 to 180: positive when clockwise, seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

}  // namespace engine
