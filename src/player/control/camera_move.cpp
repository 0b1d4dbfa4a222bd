/*
 * Turns a pointer drag into yaw on the object and pitch on its child. Each frame handles a press,
 * then a lift, then the movement: Press reads the present angles, Turn moves them on and blends
 * both rotations toward them, and Lift restores the level's speed. AimAssist feeds small
 * corrections into a running drag, and CameraMoveSettings supplies the sensitivities for the gun
 * in use.
 */
#include "player/control/camera_move.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "foundation/shell/time_controller.h"
#include "player/control/edge_band.h"
#include "player/control/older_guns.h"

using namespace engine;

namespace {

constexpr float kAimingTimeScale = 0.5f;
constexpr float kFastFlightFactor = 3;
constexpr float kAssistRange = 200;

void ChangeLevelTime(float scale) {
    if (const auto director = ILevelDirector::Current()) director->LevelTime()->ChangeTime(scale);
}

}  // namespace

// Without a level director nothing counts as held, so the control also works in a scene that has
// none.
bool IsPlayHeld() {
    const auto director = ILevelDirector::Current();
    return director && (director->LevelTime()->isPaused || director->IsGameOver());
}

void CameraMove::Describe(Type<CameraMove>& type) {
    type.Field<&CameraMove::_mouseSensitivity>("_mouseSensitivity")
        .Field<&CameraMove::_autoRotateSensitivity>("_autoRotateSensitivity")
        .Field<&CameraMove::_autoRotateEdgeOffset>("_autoRotateEdgeOffset")
        .Field<&CameraMove::_rotateSmoothness>("_rotateSmoothness")
        .Field<&CameraMove::_rotateObject>("_rotateObject")
        .Required()
        .Field<&CameraMove::_moveSpeed>("_moveSpeed")
        .Field<&CameraMove::_rotationSpeed>("_rotationSpeed")
        .Field<&CameraMove::guideController>("guideController")
        .Field<&CameraMove::CanRotate>("CanRotate")
        .Field<&CameraMove::onAllowRotate>("onAllowRotate")
        .Field<&CameraMove::onDisallowRotate>("onDisallowRotate")
        .Operation<&CameraMove::SetCanRotate>("SetCanRotate")
        .Operation<&CameraMove::CorrectAim>("CorrectAim")
        .Operation<&CameraMove::MoveTowardsToTarget>("MoveTowardsToTarget");
}

void CameraMove::Frame() {
    if (IsPlayHeld() || !CanRotate) return;
    // The interface blocks only the start of a drag; one under way continues when the pointer
    // slides over it.
    if (Input::WasPointerPressed() && !Interface::IsPointerOver()) Press();
    // A lift during a pause ends the drag now.
    if (Input::WasPointerReleased() || (_pressed && !Input::IsPointerHeld())) Lift();
    if (!_pressed) return;
    const EdgeBand band{_autoRotateEdgeOffset, _autoRotateSensitivity};
    Turn(band.Drag(Input::PointerPosition(), _mousePreveousePos));
    _mousePreveousePos = Input::PointerPosition();
}

void CameraMove::Setup(float moveSensitivity, float autoRotateSensitivity, float rotateSmoothness) {
    _mouseSensitivity = moveSensitivity;
    _autoRotateSensitivity = autoRotateSensitivity;
    _rotateSmoothness = rotateSmoothness;
}

void CameraMove::SetCanRotate(bool canRotate) {
    // Must precede the assignment: IsDragging is false once CanRotate is, and the level would then
    // stay in slow motion.
    if (!canRotate && IsDragging()) Lift();
    CanRotate = canRotate;
}

void CameraMove::CorrectAim(Vec2 direction) {
    if (IsDragging()) Turn(direction);
}

void CameraMove::MoveTowardsToTarget(Ref<SceneObject> target) {
    // The position moves at a steady speed and arrives, while the rotation below covers a share of
    // what remains and so slows down as it gets near.
    Object().SetPosition(MoveTowards(Object().Position(), target->Position(), _moveSpeed * Time::Delta()));
    Object().SetRotation(Lerp(Object().Rotation(), target->Rotation(), _rotationSpeed * Time::Delta()));
    _rotateObject->SetLocalRotation(Lerp(_rotateObject->LocalRotation(), Quat(), _rotationSpeed * _rotateSmoothness));
    _rotationX = _rotateObject->LocalEulerAngles().x;
    _rotationY = _rotateObject->LocalEulerAngles().y;
}

void CameraMove::Fly() {
    // E and C held together cancel out.
    const auto rise = static_cast<float>(Input::IsHeld(Key::E) - Input::IsHeld(Key::C));
    const Vec3 direction = Object().TransformDirection({Input::Axis("Horizontal"), rise, Input::Axis("Vertical")});
    const float speed = _moveSpeed * (Input::IsHeld(Key::LeftShift) ? kFastFlightFactor : 1);
    // Real time keeps the flight speed the same in slow motion.
    Object().SetPosition(Object().Position() + direction * (speed * Time::RealDelta()));
}

void CameraMove::Press() {
    // The object may have been turned since the last drag; with old angles the first Turn would
    // pull it back toward them.
    ReadAngles();
    _pressed = true;
    _mousePreveousePos = Input::PointerPosition();
    ChangeLevelTime(kAimingTimeScale);
    onAllowRotate.Raise();
    if (guideController) guideController->Hide();
}

void CameraMove::Lift() {
    _pressed = false;
    ChangeLevelTime(1);
    if (guideController) guideController->Show();
    // Drops whatever part of the turn the blend hadn't reached yet.
    ReadAngles();
    onDisallowRotate.Raise();
}

// Moves the target angles on, then closes part of the gap. With the default settings and a pace of
// 0.02, 100 pixels add 0.8 degrees, and each call covers 4% of what remains.
void CameraMove::Turn(Vec2 pixels) {
    _rotationX -= pixels.y * DegreesPerPixel();
    _rotationY += pixels.x * DegreesPerPixel();
    const float share = Pace() * _rotateSmoothness;
    _rotateObject->SetLocalRotation(Lerp(_rotateObject->LocalRotation(), Quat::Euler(_rotationX, 0, 0), share));
    Object().SetLocalRotation(Lerp(Object().LocalRotation(), Quat::Euler(0, _rotationY, 0), share));
}

void CameraMove::ReadAngles() {
    _rotationX = _rotateObject->LocalEulerAngles().x;
    _rotationY = Object().LocalEulerAngles().y;
}

float CameraMove::Pace() const {
    // Avoids a division by zero; a pace of 0 also means no turning.
    if (Time::FixedStep() <= 0) return 0;
    // The step shrinks at once, but the frame time only from the next frame on.
    return std::min(Time::RealDelta(), _defaultFixedDT / Time::FixedStep() * Time::Delta());
}

void CameraMoveSettings::Data::Describe(Type<Data>& type) {
    type.Field<&Data::weaponType>("weaponType")
        .Field<&Data::moveSens>("moveSens")
        .Field<&Data::autoRotateSens>("autoRotateSens")
        .Field<&Data::smoothness>("smoothness");
}

void CameraMoveSettings::Describe(Type<CameraMoveSettings>& type) {
    type.Field<&CameraMoveSettings::_cameraMove>("_cameraMove")
        .Field<&CameraMoveSettings::_settings>("_settings")
        .Operation<&CameraMoveSettings::ChangeSettings>("ChangeSettings");
}

void CameraMoveSettings::OnSceneLoaded() {
    // Looked up on every load, because this object is kept across scenes and the control it found
    // before belonged to an earlier one.
    _cameraMove = FindInScene<CameraMove>();
    if (!_cameraMove) return;
    if (const Ref<GunManager> guns = FindInScene<GunManager>()) ChangeSettings(static_cast<WeaponType>(guns->GunIndex));
}

void CameraMoveSettings::ChangeSettings(WeaponType weaponType) {
    // An empty list leaves the control's own values in place, and front() below needs at least one
    // entry.
    if (!_cameraMove || _settings.empty()) return;
    const auto listed = std::ranges::find(_settings, weaponType, &Data::weaponType);
    const Data& data = listed == _settings.end() ? _settings.front() : *listed;
    _cameraMove->Setup(data.moveSens, data.autoRotateSens, data.smoothness);
}

void AimAssist::Describe(Type<AimAssist>& type) {
    type.Field<&AimAssist::_rayLayerMask>("_rayLayerMask").Field<&AimAssist::_cameraMove>("_cameraMove").Required();
}

void AimAssist::Frame() {
    const auto hit = Physics::Raycast({Object().Position(), Object().Forward()}, kAssistRange, _rayLayerMask);
    _targetAim = hit ? &hit->Object() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!_targetAim || !camera) return;
    // The offset from the middle of the screen is cut to one pixel: a pivot 30 to the right and 40
    // up gives (0.6, 0.8). Outside a drag CorrectAim ignores it.
    _cameraMove->CorrectAim(
        ClampLength(camera->WorldToScreenPoint(_targetAim->Position()).XY() - Screen::kSize / 2, 1));
}
