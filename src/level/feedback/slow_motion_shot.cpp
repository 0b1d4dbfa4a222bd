/*
 * Holds back the blow that would kill the last enemy, slows time, and flies a copy of the
 * projectile to the target with a chase camera behind it. HoldKillingBlow starts a short hold,
 * after which StartCutscene runs Fly; Fly swaps the cameras, launches the copy, and calls Step
 * each frame until it arrives. Only then is the held blow applied. _playing covers the time from
 * the hold to the blow, while _cutSceneEnabled stays set once a flight has begun, which is what
 * limits it to one.
 */
#include "level/feedback/slow_motion_shot.h"

#include "engine/content/template.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/shell/time_controller.h"
#include "level/feedback/enemy_counter.h"
#include "player/equipment/equipment_selection.h"
#include "player/weapons/launcher_weapon.h"

using engine::Quat;
using engine::Vec3;

namespace {
constexpr float kHoldTimeScale = 0.1f;
constexpr float kHoldRealSeconds = 0.15f;
// Keeps DeltaTime from dividing by zero when time is stopped.
constexpr float kLowestTimeScale = 0.01f;
constexpr float kFieldOfViewGain = 50;
// Shares of the flight.
constexpr float kCameraFollowsFrom = 0.05f;
constexpr float kSpiralSettlesAt = 0.3f;
constexpr float kPullsAwayFrom = 0.5f;

/// A divisor of 0 means "at once".
float ShareOf(float amount, float divisor) { return divisor == 0 ? 1 : amount / divisor; }
}  // namespace

void SlowMotionShot::Projectile::Describe(engine::Type<Projectile>& type) {
    type.Field<&Projectile::weaponName>("weaponName")
        .Field<&Projectile::projectilePrefab>("projectilePrefab")
        .Field<&Projectile::weaponIndex>("weaponIndex")
        .Field<&Projectile::muzzle>("muzzle")
        .Field<&Projectile::rotationOffset>("rotationOffset");
}

void SlowMotionShot::Describe(engine::Type<SlowMotionShot>& type) {
    type.Field<&SlowMotionShot::_projectiles>("_projectiles")
        .Required()
        .Field<&SlowMotionShot::_camera>("_camera")
        .Required()
        .Field<&SlowMotionShot::_cameraOffset>("_cameraOffset")
        .Field<&SlowMotionShot::_speed>("_speed")
        .Field<&SlowMotionShot::_acceleration>("_acceleration")
        .Field<&SlowMotionShot::_timeScale>("_timeScale")
        .Range(0.001, 1)
        .Field<&SlowMotionShot::_cameraFollowDivider>("_cameraFollowDivider")
        .Field<&SlowMotionShot::_cameraFollowAccelerationMultiplier>("_cameraFollowAccelerationMultiplier")
        .Field<&SlowMotionShot::_cameraFollowRotationDivider>("_cameraFollowRotationDivider")
        .Field<&SlowMotionShot::_cameraFollowOffset>("_cameraFollowOffset")
        .Field<&SlowMotionShot::_cameraStandOff>("_cameraStandOff")
        .Field<&SlowMotionShot::_deltaMagnitudeMultiplier>("_deltaMagnitudeMultiplier")
        .Field<&SlowMotionShot::_sinOffsetMultiplier>("_sinOffsetMultiplier")
        .Field<&SlowMotionShot::_sinOffsetMultiplierMax>("_sinOffsetMultiplierMax")
        .Field<&SlowMotionShot::_equipmentSelection>("_equipmentSelection")
        .Required()
        .Field<&SlowMotionShot::_crossbowIndex>("_crossbowIndex")
        .Field<&SlowMotionShot::_crossbow>("_crossbow")
        .Field<&SlowMotionShot::onStarted>("onStarted")
        .Field<&SlowMotionShot::onFinished>("onFinished");
}

// Takes the blow over only when exactly one enemy is left, no flight has been started before, and
// at least one projectile is set up.
bool SlowMotionShot::HoldKillingBlow(Vec3 hitPoint, std::function<void()> apply) {
    const auto shot = Instance();
    const auto counter = EnemyCounter::Instance();
    if (!shot || !counter || counter->CurrentEnemiesCount() != 1) return false;
    // Must come before the _cutSceneEnabled test: that flag is also set during the flight, and
    // returning false then would let a second blow kill the enemy before the copy arrives.
    if (shot->_playing) return true;
    if (shot->_cutSceneEnabled || shot->_projectiles.empty()) return false;

    shot->_playing = true;
    if (const auto time = TimeController::Instance()) time->Disable();
    engine::Time::SetScale(kHoldTimeScale);
    engine::DelayedCall(*shot, kHoldRealSeconds, [=, apply = std::move(apply)] {
        // A grenade that strikes him also bursts, and a blast is never held back.
        if (counter->CurrentEnemiesCount() == 0) return shot->CallOff();
        shot->StartCutscene(hitPoint, apply);
    });
    return true;
}

// Undoes the hold alone. _cutSceneEnabled is still false at this point, so a later blow can still
// get its kill shot.
void SlowMotionShot::CallOff() {
    _playing = false;
    engine::Time::SetScale(1);
    if (const auto time = TimeController::Instance()) time->Enable();
}

void SlowMotionShot::StartCutscene(Vec3 targetPosition, std::function<void()> onSuccess) {
    if (std::exchange(_cutSceneEnabled, true)) return;
    _playing = true;
    onStarted.Raise();
    // Looks for the entry of the weapon in hand and falls back on the first one. The list must not
    // be empty, which HoldKillingBlow checks before it gets here.
    const auto own =
        std::ranges::find(_projectiles, _equipmentSelection->CurrentSelectionIndex(), &Projectile::weaponIndex);
    Run(Fly(targetPosition, std::move(onSuccess), own == _projectiles.end() ? _projectiles.at(0) : *own));
}

// Maps linearly from the range from1..to1 to the range from2..to2, without clamping: 0.15 in
// 0..0.3 mapped to 4..2 gives 0.5 * -2 + 4 = 3. from1 and to1 must differ.
float SlowMotionShot::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

void SlowMotionShot::WakeAsInstance() {
    // The chase camera stays off until SwapCameras turns it on.
    _camera->SetEnabled(false);
    // No camera is enabled yet, so the main one is known only by its tag.
    if (const auto tagged = engine::FindObjectWithTag(engine::Camera::kMainTag))
        _mainCamera = tagged->Get<engine::Camera>();
}

// Dividing by the scale undoes the slow motion: at a scale of 0.1, a frame delta of 0.002 counts
// as 0.02. When time stands still the delta is 0, and so is the result.
float SlowMotionShot::DeltaTime() { return engine::Time::Delta() / std::max(engine::Time::Scale(), kLowestTimeScale); }

// The projectile is taken by value, so that the routine has its own copy across its waits.
engine::Routine SlowMotionShot::Fly(Vec3 target, std::function<void()> onSuccess, Projectile projectile) {
    const bool isBolt = _crossbow && projectile.weaponIndex == _crossbowIndex;
    const engine::Ref<engine::SceneObject> realBolt = isBolt ? _crossbow->LastShaftedProjectile() : nullptr;
    // The real bolt is hidden while the copy stands in for it, and comes back just before the copy
    // is destroyed.
    if (realBolt) realBolt->SetActive(false);
    const auto time = TimeController::Instance();
    if (time) time->Disable();
    engine::Time::SetScale(_timeScale);
    co_await engine::NextFrame();

    SwapCameras();
    Flight flight = Launch(projectile, target);
    // Also ends when the copy has no speed left and no acceleration to regain it, since progress
    // would then never reach 1.
    while (flight.progress < 1 && (flight.speed > 0 || _acceleration > 0)) {
        Step(flight);
        co_await engine::NextFrame();
        // Progress is a share of the way, not a distance: a speed of 0.5 over a frame of 0.02 adds
        // 0.01, or more once localSpeed has grown past 1.
        flight.progress += flight.speed * DeltaTime() * flight.localSpeed;
    }
    // However long the last frame was, the copy is seen at the target, and the blow lands as it goes.
    flight.progress = 1;
    Step(flight);
    co_await engine::NextFrame();

    engine::Time::SetScale(1);
    if (realBolt) realBolt->SetActive(true);
    _projectileInstance->Destroy();
    if (time) time->Enable();
    // Cleared before the blow is applied: if that blow came back through HoldKillingBlow with
    // _playing still set, it would be swallowed. With the flag down, _cutSceneEnabled makes that
    // call return false.
    _playing = false;
    if (onSuccess) onSuccess();
    onFinished.Raise();
}

// Hands the main tag to the chase camera, so that lookups by tag find the one that is drawing. It
// takes over the pose and field of view before it is enabled, so the picture doesn't jump. Fly
// doesn't swap back.
void SlowMotionShot::SwapCameras() {
    _mainCamera->Object().SetTag("Untagged");
    _mainCamera->SetEnabled(false);
    _camera->Object().SetTag(std::string(engine::Camera::kMainTag));
    _camera->Object().SetWorldPose(_mainCamera->Object().WorldPose());
    _camera->SetFieldOfView(_mainCamera->FieldOfView());
    _camera->SetEnabled(true);
}

SlowMotionShot::Flight SlowMotionShot::Launch(const Projectile& projectile, Vec3 target) {
    const Vec3 start = projectile.muzzle->Position();
    _projectileInstance = engine::SceneObject::Create("Projectile");
    _projectileInstance->SetWorldPose({start, Quat::Look(target - start)});
    // The model hangs under an empty object that faces the target. rotationOffset turns only the
    // model, so the parent's axes stay true to the flight for the camera offsets in Chase.
    projectile.projectilePrefab->Instantiate(
        {start, _projectileInstance->Rotation() * Quat::Euler(projectile.rotationOffset)}, _projectileInstance);
    return {.start = start,
            .target = target,
            .startFieldOfView = _camera->FieldOfView(),
            .magnitude = Lerp(start, target, _speed * DeltaTime()).Length() * _deltaMagnitudeMultiplier,
            .speed = _speed};
}

void SlowMotionShot::Step(Flight& flight) {
    // The view widens evenly with progress: from 60 it reaches 85 halfway and 110 at the target.
    _camera->SetFieldOfView(flight.startFieldOfView + kFieldOfViewGain * flight.progress);
    flight.followTerm += _acceleration * _cameraFollowAccelerationMultiplier * DeltaTime();
    flight.speed += _acceleration * DeltaTime();
    _projectileInstance->SetPosition(Lerp(flight.start, flight.target, flight.progress));
    // Past the halfway mark localSpeed gains 1 a second and cameraGrip loses 1 a second: after
    // half a second they are 1.5 and 0.5. At a grip of 0 the camera no longer moves along.
    if (flight.progress > kPullsAwayFrom) {
        flight.localSpeed += DeltaTime();
        flight.cameraGrip = std::max(flight.cameraGrip - DeltaTime(), 0.0f);
    }
    // Until then the camera stays where SwapCameras put it.
    if (flight.progress > kCameraFollowsFrom) Chase(flight);
}

// Measures how far the point lies along the flight and takes off only the excess, so its sideways
// offset is kept. With a flight of 20 and a stand-off of 3, a point 19 along is moved back by 2. A
// stand-off longer than the flight sets the limit at the start.
Vec3 SlowMotionShot::KeptShort(const Flight& flight, Vec3 point) const {
    const Vec3 line = flight.target - flight.start;
    const float length = line.Length();
    // Without a length there is no direction, and the division below would fail.
    if (length == 0) return point;
    const Vec3 ahead = line / length;
    const float past = Dot(point - flight.start, ahead) - std::max(length - _cameraStandOff, 0.0f);
    return past > 0 ? point - ahead * past : point;
}

void SlowMotionShot::Chase(const Flight& flight) {
    const float pace = flight.magnitude * flight.speed;
    // The radius goes from the maximum multiplier to the normal one over the first 30% of the
    // flight; the min holds it there afterwards.
    const float radius = pace * Remap(std::min(flight.progress, kSpiralSettlesAt), 0, kSpiralSettlesAt,
                                      _sinOffsetMultiplierMax, _sinOffsetMultiplier);
    // One full turn over the whole flight, begun a quarter turn in: at progress 0 the offset is
    // all sideways, at 0.25 it points straight down.
    const float turn = (flight.progress + 0.25f) * 2 * engine::kPi;
    const Vec3 spiral = Vec3(std::sin(turn), std::cos(turn), 0) * radius;
    // The part of the remaining way the camera covers this frame. Progress 0.2, followTerm 0.1,
    // divider 2 and pace 0.5 give 0.3 / 1, so 30% at full grip. A larger pace makes it lag more.
    const float share = flight.cameraGrip * ShareOf(flight.progress + flight.followTerm, _cameraFollowDivider * pace);

    engine::SceneObject& camera = _camera->Object();
    camera.SetPosition(
        Lerp(camera.Position(), KeptShort(flight, _projectileInstance->TransformPoint(_cameraOffset + spiral)), share));
    const Vec3 ahead = _projectileInstance->TransformPoint({0, 0, _cameraFollowOffset});
    // Aims from the position just set, so the move has to come first. A rotation divider above 1
    // makes the camera turn more slowly than it moves.
    camera.SetRotation(
        Lerp(camera.Rotation(), Quat::Look(ahead - camera.Position()), ShareOf(share, _cameraFollowRotationDivider)));
}
