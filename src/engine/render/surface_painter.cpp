#include "engine/render/surface_painter.h"

#include "engine/render/light.h"
#include "engine/render/screen_parts.h"
#include "engine/render/screen_reach.h"

namespace engine {
namespace {

constexpr Color kOutlineColor(1.0f, 0.85f, 0.3f);
constexpr Color kHighlight(0.22f, 0.2f, 0.12f);
constexpr float kShadowOffset = 0.012f;    // Metres along the normal.
constexpr float kShadowFadeShare = 0.17f;  // The last stretch of their reach.
constexpr float kWavePeriod = 20 * kPi;    // Seconds after which every wave repeats.
constexpr float kNearestDepth = 1e-3f;     // Metres in front of the eye: nearer than any camera clips.
constexpr float kFurthestDepth = 1e30f;
constexpr uint32_t kMostTrianglesToSplit = 600;  // Each part of the screen draws all of a mesh's triangles again.
constexpr int kMostTrianglesInParts = 5 * static_cast<int>(kMostTrianglesToSplit);  // Over all the parts of one draw.
constexpr int kMostParts = 12;                                                      // Each is a draw call.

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
    // Where no caster's shade can fall, each pixel would look its shadow up for nothing.
    const std::optional<Bounds> shaded =
        isNear && _lighting.shadowed ? MayBeShaded(draw.bounds) : std::optional<Bounds>();
    const ShaderVariant variant{.kind = ShaderFor(*draw.material),
                                .skinned = draw.IsSkinned(),
                                .shadowed = shaded.has_value(),
                                .pointLights = lights.count,
                                .lightsEachPixel = isNear && lights.count > 0 && !draw.IsSkinned()};
    const float outline = draw.material->GetFloat("_OutlineWidth");
    if (outline <= 0 && alpha >= 1 && MayDrawInParts(variant, draw))
        return DrawInParts(variant, draw, viewpoint, lights, shaded);
    DrawWith(variant, draw, viewpoint, lights, alpha);
    if (outline > 0) DrawOutline(draw, outline);
}

bool SurfacePainter::MayDrawInParts(const ShaderVariant& variant, const MeshDraw& draw) {
    // Only what is lit for each pixel gains, and only when every lamp is: a plain part must look the same.
    const bool eachPixel = variant.shadowed || variant.lightsEachPixel;
    const bool lampsEachPixel = variant.pointLights == 0 || variant.lightsEachPixel;
    return eachPixel && lampsEachPixel && draw.material->GetBlend() == Material::Blend::Opaque &&
           draw.indices.count <= 3 * kMostTrianglesToSplit && !glIsEnabled(GL_SCISSOR_TEST);
}

void SurfacePainter::AddReaches(const std::optional<Bounds>& shaded, const MeshDraw& draw, const PointLights& lights,
                                const Mat4& viewProjection, Vec2 screen) {
    _reaches.clear();
    const auto add = [&](const Rect& rect, uint32_t reaching) {
        if (rect.Size().x > 0 && rect.Size().y > 0) _reaches.push_back({rect, reaching});
    };
    if (shaded)
        add(ScreenReach(*shaded, viewProjection, kNearestDepth, _lighting.shadowDistance, screen),
            ScreenPart::kShadowsReach);
    for (int i = 0; i < lights.count; ++i) {
        const Vec3 place = lights.places[i].XYZ();
        const Vec3 range = Vec3::One() / std::sqrt(lights.places[i].w);
        const Bounds lit{Max(draw.bounds.min, place - range), Min(draw.bounds.max, place + range)};
        if (lit.min.x <= lit.max.x && lit.min.y <= lit.max.y && lit.min.z <= lit.max.z)
            add(ScreenReach(lit, viewProjection, kNearestDepth, kFurthestDepth, screen), 1u << i);
    }
}

std::optional<Bounds> SurfacePainter::MayBeShaded(const Bounds& bounds) const {
    // A shadow that falls sideways reaches too far to be worth following.
    constexpr float kLowestSun = 0.05f;
    if (_lighting.toSun.y < kLowestSun) return bounds;
    std::optional<Bounds> shaded;
    const Vec3 margin = Vec3::One() * _lighting.shadowMargin;
    for (const Bounds& caster : _lighting.shadowCasters) {
        const Bounds around{caster.min - margin, caster.max + margin};
        // From the caster away from the sun, down to the lowest point of the bounds.
        const float drop = (around.max.y - bounds.min.y) / _lighting.toSun.y;
        if (drop < 0) continue;
        const Vec3 sweep = _lighting.toSun * -drop;
        const Bounds swept{Min(around.min, around.min + sweep), Max(around.max, around.max + sweep)};
        const Bounds part{Max(swept.min, bounds.min), Min(swept.max, bounds.max)};
        if (part.min.x > part.max.x || part.min.y > part.max.y || part.min.z > part.max.z) continue;
        shaded = shaded ? shaded->Including(part) : part;
    }
    return shaded;
}

void SurfacePainter::DrawInParts(const ShaderVariant& variant, const MeshDraw& draw, const Viewpoint& viewpoint,
                                 const PointLights& lights, const std::optional<Bounds>& shaded) {
    // Beyond the reach of the shadows and of each lamp, a pixel gets nothing from them: each part of the screen
    // is drawn with only those that reach it, as a weak processor would otherwise pay for every one of them at
    // every pixel of a wide floor or the sea.
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const Vec2 screen(static_cast<float>(viewport[2]), static_cast<float>(viewport[3]));
    const Mat4 viewProjection = viewpoint.projection * viewpoint.view;
    AddReaches(shaded, draw, lights, viewProjection, screen);
    const Rect whole = ScreenReach(draw.bounds, viewProjection, kNearestDepth, kFurthestDepth, screen);
    CutByReach(whole, _reaches, _parts);

    // Each part draws all of the mesh's triangles again: with many, the parts are only what some reach and what
    // none does, as the union of the reaches and the four bands round it.
    const auto triangles = static_cast<int>(draw.indices.count / 3);
    if (std::ssize(_parts) > std::clamp(kMostTrianglesInParts / std::max(triangles, 1), 1, kMostParts)) {
        Rect reach = _reaches.empty() ? Rect{{0, screen.y}, {0, screen.y}} : _reaches.front().rect;
        uint32_t reaching = 0;
        for (const ScreenPart& part : _reaches) {
            reach = reach.Including(part.rect);
            reaching |= part.reaching;
        }
        _parts.clear();
        _parts.push_back({reach, reaching});
        for (const Rect band : {Rect{{0, 0}, {screen.x, reach.min.y}}, Rect{{0, reach.max.y}, screen},
                                Rect{{0, reach.min.y}, {reach.min.x, reach.max.y}},
                                Rect{{reach.max.x, reach.min.y}, {screen.x, reach.max.y}}})
            _parts.push_back({band, 0});
    }
    // Each with the lamps that reach it, in the order in which the whole would add them up.
    const auto drawWithThoseReaching = [&](uint32_t reaching) {
        PointLights some;
        for (int i = 0; i < lights.count; ++i) {
            if (!(reaching & (1u << i))) continue;
            some.places[some.count] = lights.places[i];
            some.colors[some.count++] = lights.colors[i];
        }
        ShaderVariant shaders = variant;
        shaders.shadowed = (reaching & ScreenPart::kShadowsReach) != 0;
        shaders.pointLights = some.count;
        shaders.lightsEachPixel = some.count > 0;
        DrawWith(shaders, draw, viewpoint, some, 1);
    };
    if (_parts.size() <= 1) {
        const uint32_t all = ((1u << lights.count) - 1) | (variant.shadowed ? ScreenPart::kShadowsReach : 0);
        return drawWithThoseReaching(_parts.empty() ? all : _parts.front().reaching);
    }

    glEnable(GL_SCISSOR_TEST);
    for (const auto& [rect, reaching] : _parts) {
        const Rect part{Max(rect.min, whole.min), Min(rect.max, whole.max)};
        if (part.Size().x <= 0 || part.Size().y <= 0) continue;
        glScissor(viewport[0] + static_cast<GLint>(part.min.x), viewport[1] + static_cast<GLint>(part.min.y),
                  static_cast<GLint>(part.Size().x), static_cast<GLint>(part.Size().y));
        drawWithThoseReaching(reaching);
    }
    glDisable(GL_SCISSOR_TEST);
}

void SurfacePainter::DrawWith(const ShaderVariant& variant, const MeshDraw& draw, const Viewpoint& viewpoint,
                              const PointLights& lights, float alpha) {
    UseProgram(variant);
    _program->Set("uViewProjection", viewpoint.Apply());
    _program->Set("uEye", viewpoint.eye.position);
    _program->Set("uLightPlaces", lights.places);
    _program->Set("uLightColors", lights.colors);
    SetMaterial(*draw.material, alpha);
    draw.Submit(*_program);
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
