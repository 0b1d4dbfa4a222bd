#pragma once
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine
class PathFollower;

/// The two views of a level: a camera that follows the hero between spots, and the hero's own eyes
/// at each spot. It flies from one to the other, swapping the body model for the arms.
class PlayerCameraView : public engine::Component {
public:
    enum class ViewState { ThirdPerson, FirstPerson };

    static void Describe(engine::Type<PlayerCameraView>& type);

    engine::Vec3 positionOffset;  ///< In the world; screens shift the third-person camera with these.
    engine::Vec3 rotationOffset;

    ViewState View() const { return _viewState; }
    /// Whether the camera is on its way between the two views.
    bool IsFlying() const { return _flight.IsRunning(); }

    void Start() override { Run(SetUp()); }
    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;

    void SwitchToFPV();
    void SwitchToTPV();
    /// The start of a level: the hero turns from the camera to the road.
    void Play();
    void ClearOffsets() { positionOffset = rotationOffset = {}; }
    void ChangeFPState(bool shown);
    void ChangeTPState(bool shown);

    static float SineEaseInOut(float t);
    static engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);
    /// From `v1` to `v2`, with the tangents `t1` and `t2`.
    static engine::Vec3 Hermite(engine::Vec3 t1, engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 t2, float s);

private:
    engine::Routine SetUp();
    void CreateCamera();
    engine::Pose ThirdPersonPose() const;
    engine::Routine FlyOut();
    engine::Routine FlyIn();
    /// Part of the way along a curve that swings out to the hero's left.
    void PlaceInFlight(const engine::Pose& from, const engine::Pose& to, float forwardSwing, float share);
    void ShowView(ViewState view);
    /// Whether the flying camera sees the hero's body no larger than the riding camera does from `ridingEye`
    /// with `ridingFieldOfView`. Nearer, his body would fill the picture, and on the last of the way to his eyes
    /// the camera would be inside his head.
    bool IsClearOfBody(engine::Vec3 ridingEye, float ridingFieldOfView) const;
    void OnFollowerTimeUpdated(float time);

    engine::Ref<engine::SceneObject> _playerPivot;
    engine::Ref<engine::SceneObject> _thirdPersonPivot;
    std::vector<engine::Ref<engine::SceneObject>> _firstPersonViewObjectsPivot;
    std::vector<engine::Ref<engine::SceneObject>> _thirdPersonViewObjects;
    engine::Vec3 _initialCameraOffset;          ///< In the pivot's frame.
    engine::Vec3 _initialCameraRotationOffset;  ///< Added to the direction of looking.
    float _cameraTranslationSpeed = 2;          ///< Flights a second.
    float _cameraPathOffset = 0.2f;
    std::vector<engine::Ref<engine::Camera>> _overlayCameras;
    bool _newMovementSystem = false;  ///< Whether it follows the director and the route.
    engine::Ref<PathFollower> _playerPathFollower;
    bool _useCustomFirstPersonTranslationTiming = false;
    std::vector<float> _translationTimes;  ///< Ridden fractions at which to fly in, instead of at the stops.
    engine::LayerMask _cullingMask = engine::LayerMask::All();
    engine::Event<> onSwitchedToFPV;
    engine::Event<> onSwitchedToTPV;

    engine::Ref<engine::Camera> _thirdPersonCamera;
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    ViewState _viewState = ViewState::ThirdPerson;
    size_t _lastTranslationIndex = 0;
    engine::RoutineHandle _flight;
};
