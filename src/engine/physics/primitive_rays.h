#pragma once
#include <optional>

#include "engine/core/geometry.h"

// Exact ray tests for the simple solids, each centred on the origin. The library's iterative ones
// are millimetres out on a floor the size of a level. A ray that starts inside misses.
namespace engine {

struct SurfaceHit {
    float distance;
    Vec3 normal;
    int triangle = -1;
};

/// The stretch of a ray that lies in a box; none when `exit` is below `entry`.
struct BoxCrossing {
    float entry, exit;
    int entryAxis;
};

BoxCrossing CrossBox(const Ray& ray, const Bounds& box);

std::optional<SurfaceHit> RayOnBox(const Ray& ray, Vec3 halfSize);
std::optional<SurfaceHit> RayOnSphere(const Ray& ray, float radius);
/// `toCap` leads to the centre of one of the round ends.
std::optional<SurfaceHit> RayOnCapsule(const Ray& ray, Vec3 toCap, float radius);

}  // namespace engine
