#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/shell/locker.h"

namespace engine {
class Camera;
}
namespace Vantor {
class Player;
}
class AutoAimHelper;

/// Turns the view with a finger's drag: its own object for yaw, a child for pitch.
class CameraViewControl : public engine::Component {
public:
    struct ActionEvents {
        static void Describe(engine::Type<ActionEvents>& type);

        engine::Event<> onStartRotate;
        engine::Event<> onFinishRotate;  ///< On every lift, and when a scripted turn begins.
        engine::Event<> onFinishRotateWithAim;
        engine::Event<> onForciblyFinishRotate;
    };

    static void Describe(engine::Type<CameraViewControl>& type);

    ActionEvents actionEventHandle;

    void Wake() override;
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;

    /// Whether a press would start a drag now.
    bool AcceptsDrag() const { return _enabled && !_autoRotate && _lockerPool.IsAvailable(); }
    bool IsDragging() const { return _pressed && AcceptsDrag(); }
    /// At the camera's present field of view.
    float DegreesPerPixel() const;

    /// A finger that is already down starts a drag at once.
    void Enable();
    void Disable();
    void EnableAutoRotation() { _autoRotate = true; }
    void DisableAutoRotation() { _autoRotate = false; }
    /// Takes control away, turns the view to these Euler angles, and hands control back.
    void DoRotateTo(engine::Vec3 targetAngle, float duration, float delay);

    void UseAim() { _useAim = true; }
    /// Scales the aim correction, not the drag.
    void MultiplySpeed(float value) { _rotateMultiplier = value; }
    void ResetSpeedMultiplier() { _rotateMultiplier = 1; }
    void CorrectAim(engine::Vec2 direction);

private:
    void Rotate();
    void Press();
    void Lift();
    void Drag();
    void ReadTargetsFromView();
    void EaseTowardTargets();
    void LimitPitch();
    void OnReloadStarted();
    void OnInteractionStateChanged(bool interactive);
    engine::Routine TurnTo(engine::Vec3 targetAngle, float duration, float delay);

    engine::Ref<engine::SceneObject> _lookUpDownTransform;
    float _mouseSensitivity = 0.4f;     ///< Degrees a pixel.
    float _edgeRotateSensitivity = 2;   ///< Pixels a frame while the finger is in the edge band.
    float _edgeRotateEdgeOffset = 100;  ///< The band's width in pixels.
    float _rotateSmoothness = 2;        ///< The share of the remaining turn that is made in a second.
    engine::Vec2 _xAngleLimits;         ///< Degrees: looking up (negative), looking down.
    bool _enabled = false;
    float _fovLerpLimitUp = 0;
    float _fovLerpLimitDown = 0;
    float _fovLerpMultiplierUp = 1;
    float _fovLerpMultiplierDown = 1;
    bool _useAim = true;
    engine::Ref<AutoAimHelper> _autoAim;

    float _rotationX = 0;  ///< The pitch being turned to, from -180 to 180.
    float _rotationY = 0;
    engine::Vec2 _mousePreveousePos;
    bool _pressed = false;
    bool _autoRotate = false;
    float _rotateMultiplier = 1;
    engine::Ref<Vantor::Player> _player;
    engine::Ref<engine::Camera> _camera;
    Locker _dieStateLock{false};
    Locker _interactionLock{false};
    Locker _moveStateLock{false};
    LockerPool _lockerPool{&_dieStateLock, &_interactionLock, &_moveStateLock};
    engine::RoutineHandle _rotateCoroutine;
    engine::Tween _rotation;
};
