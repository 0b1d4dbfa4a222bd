#pragma once
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/shadow_map.h"

namespace engine {

/// Tells which casters can darken something that the camera sees: one on the map whose shadow, falling away from the
/// sun, reaches what is in view before it fades out, or what is drawn with a field of view of its own.
class ShadowCasters {
public:
    /// What may show a shadow, besides what lies in view.
    struct Receivers {
        float lowest = std::numeric_limits<float>::infinity();  ///< The height of the lowest, in metres.
        std::optional<Bounds> closeUp;  ///< Around those drawn with a field of view of their own.
    };

    ShadowCasters(const Camera& camera, const Lighting& lighting, const ShadowMap& map);

    /// In view, on the map, and nearer than shadows fade out.
    std::span<const Plane> Seen() const { return {_planes.begin(), _planeCount}; }
    bool MayShade(const Bounds& caster, const Receivers& receivers) const;

private:
    std::array<Plane, 13> _planes;
    size_t _planeCount = 0;
    std::span<const Plane> _map;
    Vec3 _toSun;
    float _longest;  ///< Metres: no shadow reaches further across the map.
};

}  // namespace engine
