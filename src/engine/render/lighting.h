#pragma once
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/matrix.h"

namespace engine {

class Light;
class RenderWorld;

/// The light and the air of one pass.
struct Lighting {
    static Lighting OfScene(const RenderWorld& world);
    /// For models inside a screen, seen along +z.
    static Lighting Studio();

    const Light* sun = nullptr;
    Vec3 toSun = Vec3::Up();
    Color sunColor = Color::Black();
    Color ambientSky, ambientEquator, ambientGround;

    Color fogColor;
    float fogStart = 0;
    float fogPerMetre = 0;

    std::span<Light* const> lights;
    float shadowDistance = 1;
    bool shadowed = false;
    Mat4 worldToShadowMap;
    /// Around what the shadow map holds: no shade falls anywhere else than within `shadowMargin` (metres) of
    /// one of them or behind it, away from the sun.
    std::span<const Bounds> shadowCasters;
    float shadowMargin = 0;
};

/// What a sky material paints.
struct SkyColors {
    Color top = {0.25f, 0.55f, 0.92f};
    Color horizon = {0.80f, 0.90f, 0.97f};
    Color sun = {1.0f, 0.95f, 0.80f};
    float stars = 0;

    static SkyColors OfScene(const RenderWorld& world);
};

}  // namespace engine
