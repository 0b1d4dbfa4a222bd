/*
 * Finds by formula where a ray enters a box, or a sphere or capsule centered on the origin.
 * Distances count in lengths of the ray's direction. The box is solved by clipping the ray between
 * pairs of planes, the round shapes by the nearest approach to a point. A ray that starts inside a
 * shape gets no hit on it.
 */
#include "engine/physics/primitive_rays.h"

#include <limits>

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

/// When `origin + t * direction` first comes within `radius` of zero; nothing if that isn't ahead.
std::optional<float> Approach(Vec3 origin, Vec3 direction, float radius) {
    const float squaredSpeed = direction.SquaredLength();
    // A ray along a capsule's axis has no sideways motion and ends here, which leaves only the
    // caps to be hit.
    if (squaredSpeed < kShortestVector * kShortestVector) return {};
    // Going by the nearest point keeps small, distant targets accurate.
    const float nearest = -Dot(origin, direction) / squaredSpeed;
    const float room = radius * radius - (origin + direction * nearest).SquaredLength();
    if (room < 0) return {};
    // From (0, 0, -5) along (0, 0, 1) with radius 1, `nearest` is 5, `room` is 1 and `entry` is 4.
    // From the center it would be -1, which is no hit.
    const float entry = nearest - std::sqrt(room / squaredSpeed);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

}  // namespace

// The latest entry and the earliest exit over the three axes bound the stretch inside the box. An
// entry beyond the exit means a miss, and a negative entry means that the ray starts inside or
// past the box, so callers must check both.
BoxCrossing CrossBox(const Ray& ray, const Bounds& box) {
    BoxCrossing crossing{-kFar, kFar, 0};
    for (int axis = 0; axis < 3 && crossing.entry <= crossing.exit; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis], toMax = box.max[axis] - ray.origin[axis];
        // An origin exactly on a face would make this 0 / 0, so a parallel ray is only checked for
        // lying between the planes.
        if (ray.direction[axis] == 0) {
            if (toMin > 0 || toMax < 0) return {kFar, -kFar, axis};
            continue;
        }
        const float a = toMin / ray.direction[axis], b = toMax / ray.direction[axis];
        if (std::min(a, b) > crossing.entry) crossing = {std::min(a, b), crossing.exit, axis};
        crossing.exit = std::min(crossing.exit, std::max(a, b));
    }
    return crossing;
}

std::optional<SurfaceHit> RayOnBox(const Ray& ray, Vec3 halfSize) {
    const BoxCrossing crossing = CrossBox(ray, {-halfSize, halfSize});
    if (crossing.entry < 0 || crossing.entry > crossing.exit) return {};
    Vec3 normal;
    normal[crossing.entryAxis] = -Sign(ray.direction[crossing.entryAxis]);
    return SurfaceHit{crossing.entry, normal};
}

std::optional<SurfaceHit> RayOnSphere(const Ray& ray, float radius) {
    const std::optional<float> distance = Approach(ray.origin, ray.direction, radius);
    if (!distance) return {};
    return SurfaceHit{*distance, ray.PointAt(*distance).Normalized()};
}

std::optional<SurfaceHit> RayOnCapsule(const Ray& ray, Vec3 toCap, float radius) {
    const Vec3 axis = toCap.Normalized();
    const float reach = toCap.Length();
    const auto fromSpine = [&](Vec3 point) { return point - axis * Clamp(Dot(point, axis), -reach, reach); };
    // From inside, the far cap's sphere may still lie ahead and would pass for a hit.
    if (fromSpine(ray.origin).Length() < radius) return {};

    const auto across = [&](Vec3 v) { return v - axis * Dot(v, axis); };
    float distance = Approach(across(ray.origin), across(ray.direction), radius).value_or(kFar);
    // The side was solved as an endless cylinder, so a hit beyond the spine's ends doesn't count.
    // A ray that enters there can reach the capsule only through a cap.
    if (distance != kFar && std::abs(Dot(ray.PointAt(distance), axis)) > reach) distance = kFar;
    for (const Vec3 cap : {toCap, -toCap}) {
        distance = std::min(distance, Approach(ray.origin - cap, ray.direction, radius).value_or(kFar));
    }
    if (distance == kFar) return {};
    return SurfaceHit{distance, fromSpine(ray.PointAt(distance)).Normalized()};
}

}  // namespace engine
