#pragma once
#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Models on this layer are shown inside a screen, by its canvas.
constexpr int kPreviewLayer = 21;

/// A view of the scene along its object's +z, filling the screen. Screen points are in reference
/// pixels from the lower left.
class Camera : public Component {
public:
    enum class Background { Sky, Color, Keep };
    /// Left, right, bottom, top, near, far; the normals point inward.
    using Frustum = std::array<Plane, 6>;

    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged `kMainTag`; empty when there is none.
    static Ref<Camera> Main();
    /// The camera that the player sees through: the deepest enabled one that is no overlay.
    static Ref<Camera> Showing();

    /// Width over height.
    static float Aspect();
    /// Degrees.
    static float HorizontalToVerticalFieldOfView(float horizontal, float aspect = Aspect());

    void OnEnabled() override;
    void OnDisabled() override;

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float metres) { _nearClip = metres; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float metres) { _farClip = metres; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    /// Cameras are drawn in order of depth.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Background GetBackground() const { return _background; }
    Color BackgroundColor() const { return _backgroundColor; }

    /// An overlay is only drawn as part of another camera's stack.
    bool IsOverlay() const { return _overlay; }
    /// Drawn in order on top of this camera's picture, each while it is enabled.
    std::vector<Ref<Camera>>& Stack() { return _stack; }
    const std::vector<Ref<Camera>>& Stack() const { return _stack; }

    /// z is the distance in front of the camera: negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// From the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Frustum FrustumPlanes() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

private:
    /// Half of what is seen at that distance, in metres.
    Vec2 HalfViewAt(float distance) const;

    float _fieldOfView = 60;
    float _nearClip = 0.1f;
    float _farClip = 300;
    bool _orthographic = false;
    float _orthographicSize = 5;  ///< Half the view's height.
    LayerMask _cullingMask = ~LayerMask::Of(kPreviewLayer);
    float _depth = 0;
    Background _background = Background::Sky;
    Color _backgroundColor = Color::Black();
    bool _overlay = false;
    std::vector<Ref<Camera>> _stack;
};

}  // namespace engine
