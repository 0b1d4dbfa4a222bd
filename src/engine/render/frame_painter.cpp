/*
 * Draws a whole frame: the scene through its cameras, then the interface through listeners. For
 * each camera that shows, it draws the sun's shadows if there are any, gathers the visible meshes
 * into a list, sorts them and paints solid surfaces, backdrop and sky, see-through surfaces,
 * sprites and effects. Shadows, surfaces and previews all refill that same list, so its contents
 * must be used up before the next of them starts.
 */
#include "engine/render/frame_painter.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/projection.h"
#include "engine/render/surface_painter.h"

namespace engine {
namespace {

// Scenery and the backdrop are drawn with it, as their vertices need no transform of their own.
const Mat4 kIdentity;
// On a screen 1080 pixels high this is about 3.5 pixels.
constexpr float kSmallestDetail = 0.0032f;  // Of the screen's height: scenery that looks smaller may be left out.
constexpr float kBackdropNearClip = 10;     // Metres.
constexpr float kBackdropFarClip = 5000;
constexpr float kPreviewEyeDistance = 1e6f;   // Far enough to see every part of a screen head-on.
constexpr float kShadowLookupTexels = 3;      // Beyond the two and a half that the shaders read round a point.
constexpr float kShadowLookupOffset = 0.05f;  // Metres: beyond the shaders' offset along the normal.

/// What every pass starts from, whatever the interface has left behind.
void ResetState() {
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

void Clear(GLbitfield buffers, Color color = Color::Black()) {
    // OpenGL's clear obeys the depth mask and the scissor test, so both must be set right first,
    // or parts of the buffers would keep old contents.
    ResetState();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

/// Models inside a screen are drawn by their canvas.
LayerMask ModelLayers(const Camera& camera) { return camera.CullingMask() & ~LayerMask::Of(kInterfaceLayer); }

// Above 0, the model is drawn with this angle instead of the camera's, so the camera's frustum
// can't tell whether it is seen.
float OwnFieldOfView(const Material& material) { return material.GetFloat(Material::kFieldOfView); }

// The span points at the renderer's own matrices, so a draw that holds it must be used before they
// change.
std::span<const Mat4> ModelOf(const MeshRenderer& renderer) {
    const std::span<const Mat4> skin = renderer.Skin();
    return skin.empty() ? std::span(&renderer.Object().WorldMatrix(), 1) : skin;
}

}  // namespace

DrawStats FramePainter::Draw(const RenderTarget& target) {
    RenderWorld& world = Use<RenderWorld>();
    gl::Stats() = {};
    width = target.Width();
    height = target.Height();
    _assets.ReleaseOrphans();
    // The exchange lowers the flag as it reads it, so a request is served once. Scenery has to be
    // rebuilt before any camera collects from it.
    if (std::exchange(world.shadersWanted, false)) _shaders.WarmUp();
    if (std::exchange(world.sceneryChanged, false)) _scenery.Rebuild(world.scenery);

    DrawCameras(target);
    // Only models in the interface need the depth buffer, so it is cleared when the first of them is drawn:
    // a clear in the middle of a frame costs a software renderer a pass over every sample.
    ResetState();
    glDisable(GL_SCISSOR_TEST);
    glDepthRangef(0, 1);
    _screenDepthCleared = false;
    world.onScreenDrawn.Raise(*this);
    glDisable(GL_SCISSOR_TEST);
    return gl::Stats();
}

void FramePainter::DrawCameras(const RenderTarget& target) {
    const RenderWorld& world = Use<RenderWorld>();
    _cameras.clear();
    for (const Camera* camera : world.cameras) {
        // Inserting after equals keeps cameras of the same depth in the order they were enabled.
        if (!camera->IsOverlay())
            _cameras.insert(std::ranges::upper_bound(_cameras, camera->Depth(), {}, &Camera::Depth), camera);
    }
    // A camera that paints its background hides those before it.
    const auto covers = [](const Camera* camera) { return camera->GetBackground() != Camera::Background::Keep; };
    const auto lastCovering = std::find_if(_cameras.rbegin(), _cameras.rend(), covers);
    if (lastCovering != _cameras.rend()) {
        // The base of a reverse iterator is one past its element, hence the 1. With Sky, Keep,
        // Sky, Keep the third is found, the first two go, and the last still draws on top of it.
        _cameras.erase(_cameras.begin(), lastCovering.base() - 1);
    } else {
        // No camera will clear the colours, so it is done here, even when there are no cameras at
        // all.
        target.Bind();
        Clear(GL_COLOR_BUFFER_BIT);
    }

    const Lighting unshadowed = Lighting::OfScene(world);
    for (const Camera* camera : _cameras) {
        // A fresh copy for each camera, since DrawShadows fills in results that fit only the
        // camera it aimed for.
        Lighting lighting = unshadowed;
        if (lighting.sun && lighting.sun->CastsShadows()) DrawShadows(*camera, lighting);
        target.Bind();
        DrawCamera(*camera, lighting, camera->GetBackground());
        for (const Ref<Camera>& overlay : camera->Stack()) {
            // Overlays are lit without shadows because the map was aimed for the camera below
            // them.
            if (overlay && overlay->IsActiveAndEnabled()) DrawCamera(*overlay, unshadowed, Camera::Background::Keep);
        }
        const std::vector<Attachment>& unread = InvalidatedAfter(target.Store(), FramePass::Kind::Scene);
        if (lighting.shadowed && std::ranges::find(unread, Attachment::ShadowDepths) != unread.end())
            _shadows.Invalidate();
    }
}

void FramePainter::DrawShadows(const Camera& camera, Lighting& lighting) {
    // Aiming comes first: the choice of casters, the map's matrix and its texel size are all taken
    // from the aimed map.
    _shadows.Aim(camera.Object().WorldPose(), lighting.sun->Object().Rotation(), lighting.shadowDistance);
    const LayerMask layers = ModelLayers(camera);
    const ShadowCasters casters(camera, lighting, _shadows);
    // What can receive a shadow is found before the casters, so that those whose shadow would fall
    // on nothing seen are left out.
    const ShadowCasters::Receivers receivers = ReceiversIn(casters.Seen(), layers);

    _draws.clear();
    CollectScenery(_scenery.Shadows(), camera,
                   [&](const Bounds& bounds) { return casters.MayShade(bounds, receivers); });
    for (const MeshRenderer* renderer : Use<RenderWorld>().meshes) {
        const Ref<Mesh> mesh = renderer->SharedMesh();
        if (!mesh || !renderer->CastsShadows() || !layers.Contains(renderer->Object().Layer())) continue;
        // A model with its own field of view casts no shadow, though ReceiversIn still lets it
        // receive them.
        if (OwnFieldOfView(renderer->MaterialFor(0)) > 0 || !casters.MayShade(renderer->WorldBounds(), receivers))
            continue;
        // The shadow indices follow the ordinary ones in the same buffer: after 36 ordinary ones,
        // 24 for shadows start at 36.
        const IndexRange indices{static_cast<uint32_t>(mesh->Data().indices.size()),
                                 static_cast<uint32_t>(mesh->Data().shadowIndices.size())};
        _draws.push_back({&_assets.GeometryOf(*mesh), indices, nullptr, ModelOf(*renderer), renderer->WorldBounds()});
    }

    ResetState();
    glDisable(GL_SCISSOR_TEST);
    _shadows.Draw(_draws, _shaders);
    lighting.shadowed = true;
    lighting.worldToShadowMap = _shadows.WorldToMap();
    _casters.clear();
    // The bounds move to a list of their own because CollectSurfaces empties _draws before this
    // lighting is used.
    for (const MeshDraw& caster : _draws) _casters.push_back(caster.bounds);
    lighting.shadowCasters = _casters;
    // A lookup reads the texels round two points either side of where it lands, moved off the surface.
    lighting.shadowMargin = kShadowLookupTexels * _shadows.Texel() + kShadowLookupOffset;
}

// Finds the lowest point that anything drawn reaches, and the joint bounds of the models with
// their own field of view. Those count without a frustum test. If there are none, closeUp stays
// empty.
ShadowCasters::Receivers FramePainter::ReceiversIn(std::span<const Plane> seen, LayerMask layers) const {
    ShadowCasters::Receivers receivers;
    const auto add = [&](const Bounds& bounds) { receivers.lowest = std::min(receivers.lowest, bounds.min.y); };
    for (const SceneryBatches::Batch& batch : _scenery.Surfaces()) {
        if (batch.material && layers.Contains(batch.layer) && Intersects(seen, batch.bounds)) add(batch.bounds);
    }
    for (const MeshRenderer* renderer : Use<RenderWorld>().meshes) {
        if (!renderer->SharedMesh() || !layers.Contains(renderer->Object().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (OwnFieldOfView(renderer->MaterialFor(0)) > 0) {
            add(bounds);
            receivers.closeUp = receivers.closeUp ? receivers.closeUp->Including(bounds) : bounds;
        } else if (Intersects(seen, bounds)) {
            add(bounds);
        }
    }
    return receivers;
}

void FramePainter::DrawCamera(const Camera& camera, const Lighting& lighting, Camera::Background background) {
    RenderWorld& world = Use<RenderWorld>();
    const Viewpoint viewpoint{camera.Object().WorldPose(), camera.ViewMatrix(), camera.ProjectionMatrix()};
    const LayerMask layers = ModelLayers(camera);
    // Depth is cleared even for an overlay, so that the picture beneath can't hide it; its colours
    // stay.
    Clear(GL_DEPTH_BUFFER_BIT | (background == Camera::Background::Keep ? 0 : GL_COLOR_BUFFER_BIT),
          camera.BackgroundColor());
    _shadows.Bind();

    // What is solid goes from near to far, so that hidden pixels are never shaded; the rest the other way.
    CollectSurfaces(camera, layers);
    const auto isSolid = [](const MeshDraw& draw) { return draw.material->GetBlend() == Material::Blend::Opaque; };
    const auto firstSeeThrough = std::partition(_draws.begin(), _draws.end(), isSolid);
    // Both spans look into _draws, so nothing may add to or remove from it until the see-through
    // part has been drawn.
    const std::span solid(_draws.begin(), firstSeeThrough);
    const std::span seeThrough(firstSeeThrough, _draws.end());
    std::sort(solid.begin(), solid.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.distance < b.distance; });
    std::sort(seeThrough.begin(), seeThrough.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });

    DrawMeshes(solid, viewpoint, lighting);
    if (background == Camera::Background::Sky) {
        // Only above and below what the sea or a wide floor hides wholly: each fragment of them costs a
        // software renderer its depth test, even where none passes.
        std::array<GLint, 4> port{};
        glGetIntegerv(GL_VIEWPORT, port.data());
        const Rows hidden = RowsHidden(solid, viewpoint, {static_cast<float>(port[2]), static_cast<float>(port[3])});
        // With rows 200 to 300 hidden on a port of 600, the strips are 0 to 200 and 300 to 600.
        // They are drawn after the solid surfaces, whose depths reject what lies behind, and
        // before the see-through ones, which blend over them.
        for (const Rows rows : {Rows{0, hidden.first}, Rows{hidden.end, port[3]}}) {
            if (rows.Count() <= 0) continue;
            if (hidden.Count() > 0) {
                glEnable(GL_SCISSOR_TEST);
                // Rows count from the port's lower edge, but the scissor box from the target's.
                glScissor(port[0], port[1] + rows.first, port[2], rows.Count());
            }
            DrawBackdrop(viewpoint, lighting);
            _quads.DrawSky(SkyColors::OfScene(world), lighting, viewpoint);
            // With nothing hidden, one unclipped pass has already filled the port.
            if (hidden.Count() <= 0) break;
        }
        glDisable(GL_SCISSOR_TEST);
    }
    DrawMeshes(seeThrough, viewpoint, lighting);
    for (const SpriteRenderer* sprite : world.sprites) {
        if (layers.Contains(sprite->Object().Layer()))
            _quads.DrawSprite(*sprite, viewpoint.WithFieldOfView(OwnFieldOfView(sprite->MaterialFor(0))));
    }
    _quads.DrawEffects(world, layers, viewpoint);
    // Overlays keep their background and so skip the lines, which would otherwise be drawn again
    // on top.
    if (background != Camera::Background::Keep) _quads.DrawLines(world.gizmoLines, viewpoint);

    // Meshes and sprites may have used a field of view of their own, so the camera's is put back
    // before listeners draw.
    viewpoint.Apply();
    world.onCameraDrawn.Raise({camera, viewpoint.view, viewpoint.projection, width, height});
}

// Finds one band of rows that solid surfaces cover from side to side. Missing a row merely costs
// time, but claiming one that isn't covered would leave a hole in the sky.
Rows FramePainter::RowsHidden(std::span<const MeshDraw> solid, const Viewpoint& viewpoint, Vec2 screen) {
    // Beyond that depth, a world's fragment might lie as deep as the backdrop's nearest.
    constexpr float kFurthest = 1 - 1e-3f;
    const Mat4 viewProjection = viewpoint.projection * viewpoint.view;
    Rows hidden;
    for (const MeshDraw& draw : solid) {
        // Only a plain pair of triangles, seen through the camera's own projection, is considered.
        if (!draw.cover || draw.indices.count != 6 || draw.IsSkinned() || OwnFieldOfView(*draw.material) > 0) continue;
        const Rows rows = RowsCovered(*draw.cover, viewProjection, screen, IsReflection(draw.model.front()), kFurthest);
        // Of two that overlap, both; otherwise the larger.
        if (hidden.Count() > 0 && rows.Count() > 0 && rows.first <= hidden.end && hidden.first <= rows.end) {
            // Rows 100 to 200 and 150 to 300 become 100 to 300. Bands that only touch are joined
            // too, as the end is exclusive.
            hidden = {std::min(hidden.first, rows.first), std::max(hidden.end, rows.end)};
        } else if (rows.Count() > hidden.Count()) {
            hidden = rows;
        }
    }
    return hidden;
}

void FramePainter::DrawBackdrop(const Viewpoint& viewpoint, Lighting lighting) {
    // Reads the list directly, as Environment::Current would add an environment to a scene without
    // one in the middle of drawing.
    const auto& environments = Use<RenderWorld>().environments;
    const Ref<Mesh> mesh = environments.empty() ? nullptr : environments.back()->backdrop;
    if (!mesh) return;

    // Only the two depth terms of this matrix are used, so its angle and aspect don't matter. The
    // camera's own width and height scales stay, which keeps the backdrop in line with the scene
    // while its depth runs from 10 to 5000 metres.
    const Mat4 depths = Perspective(90, 1, kBackdropNearClip, kBackdropFarClip);
    // The view has the camera's rotation but no position, which keeps the mesh centred on the eye.
    Viewpoint centred{
        {}, Mat4::Compose({}, viewpoint.eye.rotation.Inverse()), viewpoint.projection, DepthBand::Backdrop};
    for (const int column : {2, 3}) centred.projection.At(2, column) = depths.At(2, column);
    // The mesh's positions are relative to the eye, so lights and shadows placed in the world
    // would fall in the wrong spots. The lighting is a copy, so the scene's stays as it was.
    lighting.fogPerMetre = 0;
    lighting.lights = {};
    lighting.shadowed = false;
    _backdrop.Use(*mesh);
    SurfacePainter painter(_shaders, _assets, lighting);
    for (const IndexRange& run : _backdrop.RunsIn(FrustumOf(centred.projection * centred.view)))
        painter.Draw({&_backdrop.Geometry(), run, &Material::Default(), {&kIdentity, 1}}, centred);
}

void FramePainter::DrawMeshes(std::span<const MeshDraw> draws, const Viewpoint& viewpoint, const Lighting& lighting) {
    SurfacePainter painter(_shaders, _assets, lighting);
    for (const MeshDraw& draw : draws) painter.Draw(draw, viewpoint.WithFieldOfView(OwnFieldOfView(*draw.material)));
}

// Draws one sprite or model for the interface, for listeners of onScreenDrawn. It refills _draws,
// so it must not run while a camera's draws are still in use.
void FramePainter::DrawPreview(const Renderer& renderer, const Mat4& viewProjection, float alpha) {
    const Viewpoint viewpoint{{Vec3::Forward() * -kPreviewEyeDistance}, {}, viewProjection};
    ResetState();
    // Draw lowers this flag every frame, so the first preview clears the depths and later ones
    // share them.
    if (!std::exchange(_screenDepthCleared, true)) {
        // All of it, whatever part of the screen the interface is drawing in.
        const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer))
        _quads.DrawSprite(*sprite, viewpoint, alpha);
    if (const auto* model = dynamic_cast<const MeshRenderer*>(&renderer); model && model->SharedMesh()) {
        _draws.clear();
        // Empty bounds will do, as previews are neither culled nor sorted.
        Collect(*model, {});
        _shadows.Bind();
        const Lighting studio = Lighting::Studio();
        SurfacePainter painter(_shaders, _assets, studio);
        for (const MeshDraw& draw : _draws) painter.Draw(draw, viewpoint, alpha);
    }
}

void FramePainter::CollectSurfaces(const Camera& camera, LayerMask layers) {
    const Camera::Frustum frustum = camera.FrustumPlanes();
    _draws.clear();
    CollectScenery(_scenery.Surfaces(), camera, [&](const Bounds& bounds) { return Intersects(frustum, bounds); });
    for (const MeshRenderer* renderer : Use<RenderWorld>().meshes) {
        if (!renderer->SharedMesh() || !layers.Contains(renderer->Object().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        // Models with their own field of view skip the frustum test, which is made for the
        // camera's.
        if (OwnFieldOfView(renderer->MaterialFor(0)) > 0 || Intersects(frustum, bounds)) Collect(*renderer, bounds);
    }

    const Vec3 eye = camera.Object().Position();
    for (MeshDraw& draw : _draws) {
        // To its far corner: the ground then comes after what stands on it.
        draw.distance = Max(Abs(draw.bounds.min - eye), Abs(draw.bounds.max - eye)).Length();
    }
    // A NaN compares as neither less nor greater, which breaks the ordering that std::sort relies
    // on.
    std::erase_if(_draws, [](const MeshDraw& draw) { return std::isnan(draw.distance); });
}

template <typename Visible>
void FramePainter::CollectScenery(const std::vector<SceneryBatches::Batch>& batches, const Camera& camera,
                                  const Visible& visible) {
    const Vec3 eye = camera.Object().Position();
    // Twice the inverse of that matrix entry is the height seen per metre of distance. At 60
    // degrees it is 1.155, which makes the smallest side 0.0037 metres per metre, or 0.37 at 100
    // metres. An orthographic view shrinks nothing with distance, so its limit is 0.
    const float sidePerMetre = camera.IsOrthographic() ? 0 : kSmallestDetail * 2 / camera.ProjectionMatrix().At(1, 1);
    for (const SceneryBatches::Batch& batch : batches) {
        if (!batch.material || !ModelLayers(camera).Contains(batch.layer) || !visible(batch.bounds)) continue;
        // Measured to the nearest point of the batch, so no triangle is judged from further away
        // than it is. With the eye inside the bounds the limit falls to 0.
        const float side = sidePerMetre * Distance(eye, batch.bounds.ClosestPoint(eye));
        _draws.push_back({&_scenery.Geometry(),
                          batch.IndicesDownTo(side * side),
                          batch.material.Pointer(),
                          {&kIdentity, 1},
                          batch.bounds});
        // The pointer leads into the batch and holds until the scenery is rebuilt, which happens
        // before any camera draws.
        if (batch.cover) _draws.back().cover = &*batch.cover;
    }
}

// Adds one draw per submesh, as each may have its own material. All share the model's bounds and
// so its distance. The caller must have checked that the renderer has a mesh.
void FramePainter::Collect(const MeshRenderer& renderer, const Bounds& bounds) {
    const Mesh& mesh = *renderer.SharedMesh();
    const std::span<const Mat4> model = ModelOf(renderer);
    for (size_t subMesh = 0; subMesh < mesh.Data().subMeshes.size(); ++subMesh) {
        _draws.push_back(
            {&_assets.GeometryOf(mesh), mesh.Data().subMeshes[subMesh], &renderer.MaterialFor(subMesh), model, bounds});
    }
}

}  // namespace engine
