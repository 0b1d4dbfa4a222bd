#pragma once
#include "engine/render/gpu_assets.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/screen_parts.h"
#include "engine/render/shaders.h"
#include "engine/render/viewpoint.h"

namespace engine {

/// Draws meshes with their materials, in one lighting. It lasts for a run of draw calls between which
/// nothing else changes the program.
class SurfacePainter {
public:
    SurfacePainter(ShaderLibrary& shaders, GpuAssets& assets, const Lighting& lighting)
        : _shaders(shaders), _assets(assets), _lighting(lighting) {}

    /// An `alpha` below 1 makes even an opaque material see-through.
    void Draw(const MeshDraw& draw, const Viewpoint& viewpoint, float alpha = 1);

private:
    /// Unused places hold lights without colour.
    struct PointLights {
        std::array<Vec4, kMaxPointLights> places, colors;
        int count = 0;
    };

    /// Of those that reach the bounds, the nearest to the eye.
    PointLights LightsOn(const Bounds& bounds, Vec3 eye) const;
    /// Whether it may be drawn a part of the screen at a time, each part with only what reaches it.
    static bool MayDrawInParts(const ShaderVariant& variant, const MeshDraw& draw);
    /// The part of the bounds on which the shadow map may cast some shade; none when it can't.
    std::optional<Bounds> MayBeShaded(const Bounds& bounds) const;
    /// Into `_reaches`: the pixels that its shadows (on the `shaded` part of it) and each of its lamps may reach,
    /// those that reach any.
    void AddReaches(const std::optional<Bounds>& shaded, const MeshDraw& draw, const PointLights& lights,
                    const Mat4& viewProjection, Vec2 screen);
    void DrawInParts(const ShaderVariant& variant, const MeshDraw& draw, const Viewpoint& viewpoint,
                     const PointLights& lights, const std::optional<Bounds>& shaded);
    void DrawWith(const ShaderVariant& variant, const MeshDraw& draw, const Viewpoint& viewpoint,
                  const PointLights& lights, float alpha);
    void UseProgram(ShaderVariant variant);
    void SetLighting();
    void SetMaterial(const Material& material, float alpha);
    void DrawOutline(const MeshDraw& draw, float width);

    ShaderLibrary& _shaders;
    GpuAssets& _assets;
    const Lighting& _lighting;
    gl::Program* _program = nullptr;
    ShaderVariant _variant = {};
    std::vector<ScreenPart> _reaches, _parts;
};

}  // namespace engine
