/*
 * Gathers what shading needs from a scene's last listed environment, its lights and its sky, or
 * gives a fixed set for the studio. OfScene reads the sky's colours first, because the ambient
 * light may be mixed from them.
 */
#include "engine/render/lighting.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

// Fills the three ambient colours in every mode: Gradient copies them, Flat repeats the sky's, and
// Sky derives them from the sky's colours, scaled by the ambient intensity.
void TakeAmbient(Lighting& lighting, const Environment& environment, const SkyColors& sky) {
    constexpr float kGroundShare = 0.6f;  // Of the horizon's light, which the ground throws back.
    switch (environment.ambientMode) {
        case Environment::AmbientMode::Gradient:
            lighting.ambientSky = environment.ambientSky;
            lighting.ambientEquator = environment.ambientEquator;
            lighting.ambientGround = environment.ambientGround;
            break;
        case Environment::AmbientMode::Flat:
            lighting.ambientSky = lighting.ambientEquator = lighting.ambientGround = environment.ambientSky;
            break;
        case Environment::AmbientMode::Sky:
            lighting.ambientSky = Lerp(sky.top, sky.horizon, 0.5f) * environment.ambientIntensity;
            // Three quarters of the way from the top's colour to the horizon's.
            lighting.ambientEquator = Lerp(sky.top, sky.horizon, 0.75f) * environment.ambientIntensity;
            lighting.ambientGround = sky.horizon * (kGroundShare * environment.ambientIntensity);
            break;
    }
}

}  // namespace

Lighting Lighting::OfScene(const RenderWorld& world) {
    // Stands in when the scene has no environment, and must outlive the reference below.
    const Environment plain;
    const Environment& environment = world.environments.empty() ? plain : *world.environments.back();

    Lighting lighting;
    lighting.lights = world.lights;
    TakeAmbient(lighting, environment, SkyColors::OfScene(world));
    lighting.shadowDistance = environment.shadowDistance;
    lighting.fogColor = environment.fogColor;
    lighting.fogStart = environment.fogStart;
    // Fog from 10 to 60 metres gives 0.02 per metre. The lower bound keeps the divisor above zero
    // when the end isn't beyond the start.
    if (environment.fog)
        lighting.fogPerMetre = 1 / std::max(environment.fogEnd - environment.fogStart, kShortestVector);

    // Takes the first directional light in the list; without one, the sun's fields keep their
    // defaults.
    const auto sun = std::ranges::find(world.lights, Light::Kind::Directional, &Light::GetKind);
    if (sun != world.lights.end()) {
        lighting.sun = *sun;
        // Points towards the sun, against the direction in which it shines.
        lighting.toSun = -(*sun)->Object().Forward();
        lighting.sunColor = (*sun)->GetColor() * (*sun)->Intensity();
    }
    return lighting;
}

// Reads no scene, so the result is the same each time; fields not named here keep their defaults.
Lighting Lighting::Studio() {
    return {.toSun = Vec3(-0.45f, 0.65f, -0.6f).Normalized(),
            .sunColor = {0.52f, 0.50f, 0.44f},
            .ambientSky = {0.76f, 0.78f, 0.84f},
            .ambientEquator = {0.68f, 0.68f, 0.75f},
            .ambientGround = {0.52f, 0.51f, 0.58f}};
}

SkyColors SkyColors::OfScene(const RenderWorld& world) {
    const SkyColors plain;
    const Ref<Material> sky = world.environments.empty() ? nullptr : world.environments.back()->sky;
    if (!sky) return plain;
    return {sky->GetColor("_TopColor", plain.top), sky->GetColor("_HorizonColor", plain.horizon),
            sky->GetColor("_SunColor", plain.sun), sky->GetFloat("_Stars")};
}

}  // namespace engine
