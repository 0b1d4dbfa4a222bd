#pragma once
#include "engine/render/gpu_assets.h"
#include "engine/render/lighting.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_world.h"
#include "engine/render/shaders.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/layers.h"

namespace engine {

/// Draws all that isn't a mesh: the sky, sprites, particles, trails and gizmo lines.
class QuadPainter {
public:
    QuadPainter(ShaderLibrary& shaders, GpuAssets& assets);

    /// Wherever nothing has been drawn yet.
    void DrawSky(const SkyColors& colors, const Lighting& lighting, const Viewpoint& viewpoint);
    void DrawSprite(const SpriteRenderer& sprite, const Viewpoint& viewpoint, float alpha = 1);
    void DrawEffects(const RenderWorld& world, LayerMask layers, const Viewpoint& viewpoint);
    void DrawLines(std::span<const RenderWorld::Line> lines, const Viewpoint& viewpoint);

private:
    void Prepare(const gl::Texture& texture, const Viewpoint& viewpoint);
    /// Draws the batch and empties it.
    void Flush(const gl::Texture& texture, const Viewpoint& viewpoint);

    struct InFront {
        const ParticleSystem* system;
        float fieldOfView;
    };

    ShaderLibrary& _shaders;
    GpuAssets& _assets;
    gl::Texture _atlas;
    gl::Geometry _screen, _stream;
    QuadBatch _batch;
    std::vector<InFront> _inFront;  ///< Kept between frames only for its memory.
};

}  // namespace engine
