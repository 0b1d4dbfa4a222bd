#include "engine/render/surface_painter.h"

#include "engine/render/light.h"

namespace engine {
namespace {

constexpr Color kOutlineColor(1.0f, 0.85f, 0.3f);
constexpr Color kHighlight(0.22f, 0.2f, 0.12f);
constexpr float kShadowOffset = 0.012f;    // Metres along the normal.
constexpr float kShadowFadeShare = 0.17f;  // The last stretch of their reach.
constexpr float kWavePeriod = 20 * kPi;    // Seconds after which every wave repeats.

ShaderKind ShaderFor(const Material& material) {
    if (material.GetShader() == Material::Shader::Water) return ShaderKind::Water;
    return material.MainTexture() ? ShaderKind::Textured : ShaderKind::Surface;
}

}  // namespace

void SurfacePainter::Draw(const MeshDraw& draw, const Viewpoint& viewpoint, float alpha) {
    const Vec3 eye = viewpoint.eye.position;
    const PointLights lights = LightsOn(draw.bounds, eye);
    const bool isNear =
        viewpoint.band == DepthBand::World && Distance(draw.bounds.ClosestPoint(eye), eye) < _lighting.shadowDistance;
    UseProgram({.kind = ShaderFor(*draw.material),
                .skinned = draw.IsSkinned(),
                .shadowed = isNear && _lighting.shadowed,
                .pointLights = lights.count + lights.count % 2,
                .lightsEachPixel = isNear && lights.count > 0 && !draw.IsSkinned()});

    _program->Set("uViewProjection", viewpoint.Apply());
    _program->Set("uEye", eye);
    _program->Set("uLightPlaces", lights.places);
    _program->Set("uLightColors", lights.colors);
    SetMaterial(*draw.material, alpha);
    draw.Submit(*_program);
    if (const float width = draw.material->GetFloat("_OutlineWidth"); width > 0) DrawOutline(draw, width);
}

void SurfacePainter::UseProgram(ShaderVariant variant) {
    if (_program && variant == _variant) return;
    _variant = variant;
    _program = &_shaders.Use(variant);
    SetLighting();
}

void SurfacePainter::SetLighting() {
    _program->Set("uToSun", _lighting.toSun);
    _program->Set("uSunColor", _lighting.sunColor);
    _program->Set("uAmbientSky", _lighting.ambientSky);
    _program->Set("uAmbientEquator", _lighting.ambientEquator);
    _program->Set("uAmbientGround", _lighting.ambientGround);
    _program->Set("uFogColor", _lighting.fogColor);
    _program->Set("uFog", Vec2(_lighting.fogStart, _lighting.fogPerMetre));
    _program->Set("uShadowMatrix", _lighting.worldToShadowMap);
    const float fade = kShadowFadeShare * _lighting.shadowDistance;
    _program->Set("uShadowFade", Vec2(_lighting.shadowDistance - fade, 1 / fade));
    _program->Set("uShadowOffset", kShadowOffset);
    _program->Set("uTime", Repeat(Time::Now(), kWavePeriod));
}

SurfacePainter::PointLights SurfacePainter::LightsOn(const Bounds& bounds, Vec3 eye) const {
    PointLights lights;
    auto& [places, colors, count] = lights;
    const auto nearerToEye = [&](Vec4 a, Vec4 b) { return Distance(a.XYZ(), eye) < Distance(b.XYZ(), eye); };
    for (const Light* light : _lighting.lights) {
        if (light->GetKind() != Light::Kind::Point || light->Intensity() <= 0) continue;
        const Vec3 position = light->Object().Position();
        if (Distance(bounds.ClosestPoint(position), position) >= light->Range()) continue;

        const Vec4 place{position.x, position.y, position.z, 1 / (light->Range() * light->Range())};
        size_t slot = count;
        if (count < kMaxPointLights) {
            ++count;
        } else {
            slot = std::ranges::max_element(places, nearerToEye) - places.begin();
            if (!nearerToEye(place, places[slot])) continue;
        }
        const Color color = light->GetColor() * light->Intensity();
        places[slot] = place;
        colors[slot] = {color.r, color.g, color.b, 0};
    }
    return lights;
}

void SurfacePainter::SetMaterial(const Material& material, float alpha) {
    const bool opaque = material.GetBlend() == Material::Blend::Opaque;
    const float cover = material.GetBlend() == Material::Blend::Additive ? 0 : 1;
    const bool blended = !opaque || alpha < 1;
    (blended ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(opaque);
    if (!opaque) alpha *= material.MainColor().a;
    _program->Set("uWeight", Color(1, 1, 1, cover) * alpha);
    _program->Set("uBlended", opaque ? 0.0f : 1.0f);

    const Color emission = material.HasKeyword("_EMISSION") ? material.GetColor("_EmissionColor") : Color::Black();
    _program->Set("uEmission", emission + kHighlight * material.GetFloat("_LineTransparency"));
    _program->Set("uColor", material.MainColor());
    _program->Set("uRimColor", material.GetColor("_RimColor"));
    _program->Set("uVertexColors", material.UsesVertexColors() ? 1.0f : 0.0f);
    _program->Set("uUnlit", material.GetShader() == Material::Shader::Unlit ? 1.0f : 0.0f);
    _program->Set("uOutlineWidth", 0.0f);
    if (material.MainTexture()) {
        _assets.TextureOf(*material.MainTexture()).Bind(kMainTextureUnit);
        _program->Set("uTiling", material.Tiling());
    }
}

/// The inside of a slightly larger copy shows round the mesh's edges.
void SurfacePainter::DrawOutline(const MeshDraw& draw, float width) {
    _program->Set("uOutlineWidth", width);
    _program->Set("uColor", kOutlineColor);
    _program->Set("uVertexColors", 0.0f);
    _program->Set("uUnlit", 1.0f);
    glCullFace(GL_FRONT);
    draw.Submit(*_program);
    glCullFace(GL_BACK);
}

}  // namespace engine
