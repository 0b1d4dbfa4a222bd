/*
 * Turns the view by pointer drags and by scripted turns. Each frame, if no lock, scripted turn or
 * disabling forbids it, a press starts a drag, movement shifts the target angles, and the view
 * eases toward them. Pitch goes to the child transform and yaw to the object itself. DoRotateTo
 * takes over with a tween and hands control back when it is done. Both paths share the pressed and
 * auto-rotate flags, and the target angles are read back from the view whenever a drag starts or
 * ends.
 */
#include "player/control/camera_view_control.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/interface.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/time_controller.h"
#include "player/control/auto_aim_helper.h"
#include "player/control/edge_band.h"
#include "player/control/level_roles.h"
#include "player/control/player.h"
#include "player/control/player_camera.h"

namespace Input = engine::Input;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {
// Lets the tween finish before control returns, since a drag that resumes then reads its targets
// from the view.
constexpr float kSecondsAfterTurn = 0.05f;
}

void CameraViewControl::ActionEvents::Describe(engine::Type<ActionEvents>& type) {
    type.Field<&ActionEvents::onStartRotate>("onStartRotate")
        .Field<&ActionEvents::onFinishRotate>("onFinishRotate")
        .Field<&ActionEvents::onFinishRotateWithAim>("onFinishRotateWithAim")
        .Field<&ActionEvents::onForciblyFinishRotate>("onForciblyFinishRotate");
}

void CameraViewControl::Describe(engine::Type<CameraViewControl>& type) {
    type.Field<&CameraViewControl::_lookUpDownTransform>("_lookUpDownTransform")
        .Required()
        .Field<&CameraViewControl::_mouseSensitivity>("_mouseSensitivity")
        .Field<&CameraViewControl::_edgeRotateSensitivity>("_edgeRotateSensitivity")
        .Field<&CameraViewControl::_edgeRotateEdgeOffset>("_edgeRotateEdgeOffset")
        .Field<&CameraViewControl::_rotateSmoothness>("_rotateSmoothness")
        .Field<&CameraViewControl::_xAngleLimits>("_xAngleLimits")
        .Field<&CameraViewControl::_enabled>("_enabled")
        .Field<&CameraViewControl::_fovLerpLimitUp>("_fovLerpLimitUp")
        .Field<&CameraViewControl::_fovLerpLimitDown>("_fovLerpLimitDown")
        .Field<&CameraViewControl::_fovLerpMultiplierUp>("_fovLerpMultiplierUp")
        .Field<&CameraViewControl::_fovLerpMultiplierDown>("_fovLerpMultiplierDown")
        .Field<&CameraViewControl::_useAim>("_useAim")
        .Field<&CameraViewControl::_autoAim>("_autoAim")
        .Field<&CameraViewControl::actionEventHandle>("actionEventHandle")
        .Operation<&CameraViewControl::Enable>("Enable")
        .Operation<&CameraViewControl::Disable>("Disable")
        .Operation<&CameraViewControl::EnableAutoRotation>("EnableAutoRotation")
        .Operation<&CameraViewControl::DisableAutoRotation>("DisableAutoRotation")
        .Operation<&CameraViewControl::UseAim>("UseAim")
        .Operation<&CameraViewControl::MultiplySpeed>("MultiplySpeed")
        .Operation<&CameraViewControl::ResetSpeedMultiplier>("ResetSpeedMultiplier")
        .Operation<&CameraViewControl::CorrectAim>("CorrectAim");
}

void CameraViewControl::Wake() {
    // The player's camera may not be enabled yet, and so not be the main one.
    _camera = Object().GetInChildren<engine::Camera>();
    if (!_camera) _camera = engine::Camera::Main();
}

void CameraViewControl::Start() {
    _player = Object().Get<Vantor::Player>();
    ReadTargetsFromView();
    _player->Reload.AddStartListener(this, &CameraViewControl::OnReloadStarted);
}

void CameraViewControl::OnEnabled() {
    EventManager::onDiedWithLevelEnd.Add(this, [this] { _dieStateLock.Lock(); });
    EventManager::onReviveWithLevelContinue.Add(this, [this] { _dieStateLock.Unlock(); });
    EventManager::onInteractionStateChanged.Add(this, &CameraViewControl::OnInteractionStateChanged);
    EventManager::onShootingStateExited.Add(this, [this] { _moveStateLock.Lock(); });
    EventManager::onShootingStateEntered.Add(this, [this] { _moveStateLock.Unlock(); });
}

void CameraViewControl::OnDisabled() {
    // Mirrors OnEnabled, so that disabling and enabling again doesn't add the listeners twice.
    EventManager::onDiedWithLevelEnd.RemoveAll(*this);
    EventManager::onReviveWithLevelContinue.RemoveAll(*this);
    EventManager::onInteractionStateChanged.RemoveAll(*this);
    EventManager::onShootingStateExited.RemoveAll(*this);
    EventManager::onShootingStateEntered.RemoveAll(*this);
}

void CameraViewControl::Frame() {
    if (AcceptsDrag()) {
        Rotate();
    } else if (_autoRotate) {
        // Rotate doesn't run during a scripted turn, so the finger is tracked here; Enable then
        // knows whether to resume a drag.
        _pressed = Input::IsPointerHeld();
    }
    // Even while locked, so that the view doesn't jump by what the finger did meanwhile.
    _mousePreveousePos = Input::PointerPosition();
}

float CameraViewControl::DegreesPerPixel() const {
    const float range = _fovLerpLimitUp - _fovLerpLimitDown;
    // Equal limits would divide by zero, so they count as zoom 0, which selects the Down
    // multiplier.
    const float zoom = range == 0 ? 0 : (_camera->FieldOfView() - _fovLerpLimitDown) / range;
    // With limits of 20 and 60, a field of view of 40 gives zoom 0.5; multipliers of 0.5 and 1
    // then give 0.75, and a sensitivity of 0.4 gives 0.3 degrees a pixel. Beyond the limits the
    // line simply continues.
    return _mouseSensitivity * engine::LerpUnclamped(_fovLerpMultiplierDown, _fovLerpMultiplierUp, zoom);
}

void CameraViewControl::Enable() {
    _enabled = true;
    if (_pressed) Press();
}

void CameraViewControl::Disable() {
    // Listeners hear that the drag is over, but _pressed is kept, so Enable can pick up a finger
    // that is still down.
    actionEventHandle.onFinishRotate.Raise();
    _enabled = false;
}

void CameraViewControl::DoRotateTo(Vec3 targetAngle, float duration, float delay) {
    _autoRotate = true;
    actionEventHandle.onFinishRotate.Raise();
    // An earlier turn must not go on waiting, or it would enable control in the middle of this
    // one.
    _rotateCoroutine.Stop();
    _rotateCoroutine = Run(TurnTo(targetAngle, duration, delay));
}

void CameraViewControl::CorrectAim(Vec2 direction) {
    // Corrects only during a drag, so the view never turns toward a target by itself.
    if (!_pressed || !_enabled) return;
    // Negative pitch looks up, so an upward direction is subtracted. The zoom from DegreesPerPixel
    // plays no part here.
    _rotationX -= direction.y * _mouseSensitivity * _rotateMultiplier;
    _rotationY += direction.x * _mouseSensitivity * _rotateMultiplier;
    LimitPitch();
    EaseTowardTargets();
}

void CameraViewControl::Rotate() {
    // A press on the interface doesn't start a drag.
    if (Input::WasPointerPressed() && !engine::Interface::IsPointerOver()) Press();
    // A lift that happened behind a lock ends the drag now; otherwise the gun would fire on by itself.
    if (Input::WasPointerReleased() || (_pressed && !Input::IsPointerHeld())) Lift();
    if (_pressed && !_autoRotate) Drag();
}

void CameraViewControl::Press() {
    engine::Log("Press");
    actionEventHandle.onStartRotate.Raise();
    // Starts from where the view really is; targets left from an earlier drag or turn would pull
    // it away.
    ReadTargetsFromView();
    _autoRotate = false;
    // Without this the first drag would include the way from the pointer's last position.
    _mousePreveousePos = Input::PointerPosition();
    _pressed = true;
}

void CameraViewControl::Lift() {
    actionEventHandle.onFinishRotate.Raise();
    if (_useAim) actionEventHandle.onFinishRotateWithAim.Raise();
    _pressed = false;
    // Drops what was left of the easing, so the view stops where it is when the finger lifts.
    ReadTargetsFromView();
}

void CameraViewControl::Drag() {
    const EdgeBand band{_edgeRotateEdgeOffset, _edgeRotateSensitivity};
    const Vec2 drag = band.Drag(Input::PointerPosition(), _mousePreveousePos);
    _rotationX -= drag.y * DegreesPerPixel();
    _rotationY += drag.x * DegreesPerPixel();
    // _autoAim is read only while aim is in use, and has to be set then.
    if (_useAim) CorrectAim(_autoAim->InputError().XY());
    LimitPitch();
    EaseTowardTargets();
}

void CameraViewControl::ReadTargetsFromView() {
    // Brings the angle into -180 to 180, so that 350 becomes -10 and can be compared with the
    // pitch limits.
    _rotationX = engine::DeltaAngle(0, _lookUpDownTransform->LocalEulerAngles().x);
    _rotationY = Object().LocalEulerAngles().y;
}

void CameraViewControl::EaseTowardTargets() {
    // A share of what remains, so the turn slows as it nears the target: at 0.02 s a frame and a
    // smoothness of 2, it covers 4 percent.
    const float share = engine::Time::Delta() * _rotateSmoothness;
    _lookUpDownTransform->SetLocalRotation(
        Lerp(_lookUpDownTransform->LocalRotation(), Quat::Euler(_rotationX, 0, 0), share));
    Object().SetLocalRotation(Lerp(Object().LocalRotation(), Quat::Euler(0, _rotationY, 0), share));
}

// Limits the target and not the view, so it has to run before the easing.
void CameraViewControl::LimitPitch() { _rotationX = engine::Clamp(_rotationX, _xAngleLimits.x, _xAngleLimits.y); }

void CameraViewControl::OnReloadStarted() {
    if (_useAim) {
        // Ends the drag and clears the look input; the finger must press anew to turn the view.
        _player->LookInput.Set({});
        _pressed = false;
    }
    if (const auto director = ILevelDirector::Current()) director->LevelTime()->SetDefaultTime();
}

void CameraViewControl::OnInteractionStateChanged(bool interactive) {
    if (interactive) return _interactionLock.Unlock();
    _interactionLock.Lock();
    // The events are attached in OnEnabled, while the player is only looked up in Start, so it may
    // still be null.
    if (_player) _player->LookInput.Set({});
}

engine::Routine CameraViewControl::TurnTo(Vec3 targetAngle, float duration, float delay) {
    Disable();
    if (const auto camera = _player->Camera()) camera->SetEnabled(false);
    // A tween from an interrupted turn would fight the new one over the same transforms.
    _rotation.Kill();
    _rotation = engine::Sequence(*this)
                    .Append(TweenLocalRotation(*this, _lookUpDownTransform, Vec3(targetAngle.x, 0, 0), duration))
                    .Join(TweenRotation(*this, Object(), Vec3(0, targetAngle.y, 0), duration))
                    .SetDelay(delay);

    // Waits by the clock, not for the tween: a turn of 1 s after a delay of 0.5 s returns control
    // after 1.55 s.
    co_await engine::Seconds(duration + delay + kSecondsAfterTurn);
    engine::Log("FINISH ROTATION");
    Enable();
    // Enable clears this flag only if a finger is down, so it is cleared here for the other case.
    _autoRotate = false;
}
