#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/matrix.h"
#include "engine/scene/system.h"

namespace engine {

class Camera;
class Environment;
class Light;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TrailRenderer;

/// A camera's picture is complete but for what listeners add. Its depth buffer is still there:
/// they may test against it, with the depth range as they find it.
struct CameraPass {
    const Camera& camera;
    Mat4 view, projection;
    int width, height;  ///< Pixels.
};

/// Every camera has drawn; the depth buffer is clear.
class ScreenPass {
public:
    virtual ~ScreenPass() = default;

    /// Draws a mesh or sprite renderer in a fixed studio light. `viewProjection` leads from the world
    /// to clip space, with depth growing along +z. Only the scissor state is left as it was.
    virtual void DrawPreview(const Renderer& renderer, const Mat4& viewProjection, float alpha) = 0;

    int width = 0, height = 0;  ///< Pixels.
};

/// What there is to draw: the enabled components of each kind, in the order in which they were enabled.
/// It is kept with or without a display.
class RenderWorld : public System {
public:
    struct Line {
        Vec3 from, to;
        Color color;
    };

    void BeginFrame() override { gizmoLines.clear(); }

    /// Where the interface draws. Listeners set all the graphics state they need, and may leave any behind.
    Event<const CameraPass&> onCameraDrawn;
    Event<ScreenPass&> onScreenDrawn;

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    std::vector<MeshRenderer*> meshes;
    std::vector<MeshRenderer*> scenery;
    std::vector<SpriteRenderer*> sprites;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TrailRenderer*> trails;
    std::vector<Line> gizmoLines;

    bool sceneryChanged = true;  ///< Since it was last merged.
    bool shadersWanted = false;
    uint64_t particleSeeds = 0;  ///< How many have been handed out.
};

/// Has the usual shaders built with the next frame, instead of when each is first needed.
inline void WarmUpShaders() { Use<RenderWorld>().shadersWanted = true; }

}  // namespace engine
