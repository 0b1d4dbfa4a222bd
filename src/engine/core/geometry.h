#pragma once
#include <optional>

#include "engine/core/vector.h"

namespace engine {

struct Mat4;

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();  ///< Unit length.

    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with `Dot(normal, p) + distance` = 0.
struct Plane {
    Vec3 normal = Vec3::Up();
    float distance = 0;

    static Plane Through(Vec3 point, Vec3 normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(Vec3 point) const { return Dot(normal, point) + distance; }
    /// How far along the ray the plane is met; nothing when parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    Vec3 Center() const { return (min + max) / 2; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return Min(Max(point, min), max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Bounds Including(Vec3 point) const { return {Min(min, point), Max(max, point)}; }
    Bounds Including(const Bounds& other) const { return {Min(min, other.min), Max(max, other.max)}; }
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min, max;

    Vec2 Center() const { return (min + max) / 2; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Including(const Rect& other) const { return {Min(min, other.min), Max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
