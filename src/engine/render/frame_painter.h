#pragma once
#include "engine/render/backdrop_slices.h"
#include "engine/render/camera.h"
#include "engine/render/quad_painter.h"
#include "engine/render/render_target.h"
#include "engine/render/scenery_batches.h"
#include "engine/render/shadow_casters.h"
#include "engine/render/shadow_map.h"

namespace engine {

/// Draws a frame: each camera with its shadows and overlays, then the screen's interface.
class FramePainter : private ScreenPass {
public:
    DrawStats Draw(const RenderTarget& target);

private:
    void DrawCameras(const RenderTarget& target);
    void DrawShadows(const Camera& camera, Lighting& lighting);
    void DrawCamera(const Camera& camera, const Lighting& lighting, Camera::Background background);
    /// The rows of the screen that those of the opaque draws that are quads hide wholly, with every sample.
    static Rows RowsHidden(std::span<const MeshDraw> solid, const Viewpoint& viewpoint, Vec2 screen);
    void DrawBackdrop(const Viewpoint& viewpoint, Lighting lighting);
    void DrawMeshes(std::span<const MeshDraw> draws, const Viewpoint& viewpoint, const Lighting& lighting);
    void DrawPreview(const Renderer& renderer, const Mat4& viewProjection, float alpha) override;

    void CollectSurfaces(const Camera& camera, LayerMask layers);
    /// Those of the batches for which `visible(bounds)` holds.
    template <typename Visible>
    void CollectScenery(const std::vector<SceneryBatches::Batch>& batches, const Camera& camera,
                        const Visible& visible);
    ShadowCasters::Receivers ReceiversIn(std::span<const Plane> seen, LayerMask layers) const;
    void Collect(const MeshRenderer& renderer, const Bounds& bounds);

    ShaderLibrary _shaders;
    GpuAssets _assets;
    SceneryBatches _scenery;
    BackdropSlices _backdrop;
    ShadowMap _shadows;
    QuadPainter _quads{_shaders, _assets};

    bool _screenDepthCleared = false;  ///< Since the cameras were drawn.

    // Kept between frames only for their memory.
    std::vector<const Camera*> _cameras;
    std::vector<MeshDraw> _draws;
    std::vector<Bounds> _casters;
};

}  // namespace engine
