#include "engine/render/shadow_casters.h"

#include "engine/render/projection.h"

namespace engine {
namespace {

/// Whether the box meets the volume anywhere on its way when moved by `sweep`.
bool SweptIntersects(std::span<const Plane> volume, const Bounds& bounds, Vec3 sweep) {
    const Vec3 center = bounds.Center(), half = bounds.Size() / 2;
    return std::ranges::all_of(volume, [&](const Plane& plane) {
        return plane.DistanceTo(center) + Dot(Abs(plane.normal), half) + std::max(0.0f, Dot(plane.normal, sweep)) >= 0;
    });
}

std::array<Plane, 6> SidesOf(const Bounds& bounds) {
    std::array<Plane, 6> sides;
    auto side = sides.begin();
    for (const Vec3 normal : {Vec3::Right(), Vec3::Up(), Vec3::Forward()}) {
        *side++ = Plane::Through(bounds.min, normal);
        *side++ = Plane::Through(bounds.max, -normal);
    }
    return sides;
}

}  // namespace

ShadowCasters::ShadowCasters(const Camera& camera, const Lighting& lighting, const ShadowMap& map)
    : _toSun(lighting.toSun), _longest(map.Reach()) {
    auto end = std::ranges::copy(map.Volume(), _planes.begin()).out;
    _map = std::span<const Plane>(_planes.begin(), end);
    end = std::ranges::copy(camera.FrustumPlanes(), end).out;
    // Beyond that depth shadows have faded out; a flat view has no depth to fade them by.
    if (!camera.IsOrthographic()) {
        const Pose eye = camera.Object().WorldPose();
        const Vec3 forward = eye.rotation * Vec3::Forward();
        *end++ = Plane::Through(eye.position + forward * lighting.shadowDistance, -forward);
    }
    _planeCount = static_cast<size_t>(end - _planes.begin());
}

bool ShadowCasters::MayShade(const Bounds& caster, const Receivers& receivers) const {
    if (!Intersects(_map, caster)) return false;
    // As far as its top's shadow falls before it is below everything that may receive it.
    const float drop = _toSun.y > 0 ? (caster.max.y - receivers.lowest) / _toSun.y : _longest;
    const Vec3 sweep = _toSun * -Clamp(drop, 0.0f, _longest);
    if (SweptIntersects(Seen(), caster, sweep)) return true;
    return receivers.closeUp && SweptIntersects(SidesOf(*receivers.closeUp), caster, sweep);
}

}  // namespace engine
