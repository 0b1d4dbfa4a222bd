/*
 * Draws the sky, sprites, trails, particles and lines through two pieces of geometry: a fixed quad
 * for the sky and a stream that is filled anew for each draw. Sprites and effects collect in one
 * batch, which Flush sorts, draws and empties, so that what is in the batch at that moment must
 * share a texture and a viewpoint. Lines bypass the batch, as they need no sorting.
 */
#include "engine/render/quad_painter.h"

#include <numeric>

#include "engine/render/particle_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

// Offsets follow QuadVertex by themselves, but the counts of floats must be kept in step with its
// fields.
gl::Geometry MakeQuadGeometry() {
    return {sizeof(QuadVertex),
            {{3, GL_FLOAT, false, offsetof(QuadVertex, position)},
             {2, GL_FLOAT, false, offsetof(QuadVertex, uv)},
             {4, GL_FLOAT, false, offsetof(QuadVertex, color)}}};
}

/// Two-sided, and leaving no depth behind, until it ends.
class FlatState {
public:
    explicit FlatState(bool blended) {
        (blended ? glEnable : glDisable)(GL_BLEND);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
    }
    ~FlatState() { glEnable(GL_CULL_FACE); }
};

}  // namespace

QuadPainter::QuadPainter(ShaderLibrary& shaders, GpuAssets& assets)
    : _shaders(shaders),
      _assets(assets),
      _atlas(PaintParticleAtlas()),
      _screen(MakeQuadGeometry()),
      _stream(MakeQuadGeometry()) {
    // A quad from -1 to 1 in x and y, which spans the whole of clip space. The batch is only
    // borrowed to build it and has to be empty again before the first effect.
    _batch.Add({}, Vec3::Right(), Vec3::Up(), {}, {});
    _screen.Upload(_batch.Vertices(), _batch.SortedIndices({}), GL_STATIC_DRAW);
    _batch.Clear();
}

void QuadPainter::DrawSky(const SkyColors& colors, const Lighting& lighting, const Viewpoint& viewpoint) {
    gl::Program& program = _shaders.Use({colors.stars > 0 ? ShaderKind::StarrySky : ShaderKind::Sky});
    // Undoes the projection's zoom, giving half the view's width and height at distance 1: at 90
    // degrees and an aspect of 2 these are 2 and 1.
    const Vec3 halfView(1 / viewpoint.projection.At(0, 0), 1 / viewpoint.projection.At(1, 1), 1);
    // The position is left out, so moving the eye doesn't shift the sky.
    program.Set("uClipToDirection", Mat4::Compose({}, viewpoint.eye.rotation, halfView));
    program.Set("uTopColor", colors.top);
    program.Set("uHorizonColor", colors.horizon);
    program.Set("uSunColor", lighting.sun ? colors.sun : Color::Black());
    program.Set("uToSun", lighting.toSun);
    program.Set("uStars", colors.stars);

    const FlatState state(false);
    // The depth range outlasts a call, and DrawLines sets a different one.
    glDepthRangef(0, 1);
    _screen.Draw(0, 6);
}

void QuadPainter::DrawSprite(const SpriteRenderer& sprite, const Viewpoint& viewpoint, float alpha) {
    if (!sprite.GetSprite()) return;
    const Mat4& matrix = sprite.Object().WorldMatrix();
    const Material& material = sprite.MaterialFor(0);
    const Color color = sprite.GetColor() * material.MainColor() * Color(1, 1, 1, alpha);
    // The matrix's first two columns carry the object's scale as well as its axes, and the last is
    // its position.
    _batch.Add(matrix.Column(3), matrix.Column(0) * sprite.Size().x / 2, matrix.Column(1) * sprite.Size().y / 2,
               {{}, Vec2::One()},
               QuadBatch::Premultiplied(color, material.GetBlend() == Material::Blend::Additive ? 1 : 0));
    // Flushed at once, because the next sprite may have another texture.
    Flush(_assets.TextureOf(*sprite.GetSprite()), viewpoint);
}

void QuadPainter::DrawEffects(const RenderWorld& world, LayerMask layers, const Viewpoint& viewpoint) {
    const auto isSeen = [&](const Component& effect) { return layers.Contains(effect.Object().Layer()); };
    // Trails and particles use the same atlas, so they go into one batch and are sorted among each
    // other.
    for (const TrailRenderer* trail : world.trails) {
        if (isSeen(*trail)) trail->AddQuads(_batch, viewpoint.eye.position);
    }
    // Those with a field of view of their own (a muzzle's flash) come after the rest, drawn as their gun is.
    _inFront.clear();
    for (const ParticleSystem* system : world.particleSystems) {
        if (system->ParticleCount() == 0 || !isSeen(*system)) continue;
        // Asked once a frame: it searches the objects above the system.
        if (const float own = system->OwnFieldOfView(); own > 0) {
            _inFront.push_back({system, own});
        } else {
            system->AddQuads(_batch, viewpoint.eye);
        }
    }
    Flush(_atlas, viewpoint);
    // Added only after the flush has emptied the batch, or they would be sorted in with the rest
    // and drawn with its field of view.
    for (const InFront& system : _inFront) system.system->AddQuads(_batch, viewpoint.eye);
    if (!_inFront.empty()) Flush(_atlas, viewpoint.WithFieldOfView(_inFront.back().fieldOfView));
}

void QuadPainter::DrawLines(std::span<const RenderWorld::Line> lines, const Viewpoint& viewpoint) {
    if (lines.empty()) return;
    // Both ends sample this one point, so the picture doesn't vary along the line.
    const Vec2 solid = PlaceInAtlas(ParticleShape::Square).Center();
    std::vector<QuadVertex> ends;
    for (const RenderWorld::Line& line : lines) {
        for (const Vec3 end : {line.from, line.to}) ends.push_back({end, solid, QuadBatch::Premultiplied(line.color)});
    }
    std::vector<uint32_t> indices(ends.size());
    std::iota(indices.begin(), indices.end(), 0);

    const FlatState state(true);
    Prepare(_atlas, viewpoint);
    glDepthRangef(0, 0);  // In front of everything.
    _stream.Upload(ends, indices, GL_STREAM_DRAW);
    _stream.Draw(0, indices.size(), GL_LINES);
}

void QuadPainter::Prepare(const gl::Texture& texture, const Viewpoint& viewpoint) {
    _shaders.Use({ShaderKind::Quads}).Set("uViewProjection", viewpoint.Apply());
    texture.Bind(kMainTextureUnit);
}

void QuadPainter::Flush(const gl::Texture& texture, const Viewpoint& viewpoint) {
    if (_batch.IsEmpty()) return;
    const FlatState state(true);
    Prepare(texture, viewpoint);
    // The indices belong to the batch, so they are uploaded before it is touched again.
    const std::vector<uint32_t>& indices = _batch.SortedIndices(viewpoint.eye.position);
    _stream.Upload(_batch.Vertices(), indices, GL_STREAM_DRAW);
    _stream.Draw(0, indices.size());
    _batch.Clear();
}

}  // namespace engine
