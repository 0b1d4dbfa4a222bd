/*
 * Turns shots into kicks of the view model and the camera, and drifts the camera along a pattern
 * for as long as a streak lasts. Selecting the weapon sets the springs and subscribes to its
 * events; disabling it unsubscribes. The start of use opens a streak, during which each frame
 * moves the camera and books the opposite movement as a debt. The end of use starts a delayed
 * routine, after which the frames pay that debt back if recoil control is on.
 */
#include "player/weapons/projectile_weapon_recoil.h"

#include "player/control/camera_physics_handler.h"
#include "player/control/player_camera.h"
#include "player/equipment/equipment_handler.h"
#include "player/equipment/equipment_physics_handler.h"

namespace Vantor::Equipment {

namespace Time = engine::Time;

namespace {
// Compared with a squared length, which spares a square root: recovery ends once the debt is
// shorter than about 0.39.
constexpr float kRecoveredSquared = 0.15f;
}

void ProjectileWeaponRecoilInfo::WeaponRecoilModule::Describe(engine::Type<WeaponRecoilModule>& type) {
    type.Field<&WeaponRecoilModule::RecoilOverTime>("RecoilOverTime")
        .Field<&WeaponRecoilModule::SpringData>("SpringData")
        .Field<&WeaponRecoilModule::ShootForce>("ShootForce")
        .Field<&WeaponRecoilModule::AimShootForce>("AimShootForce")
        .Field<&WeaponRecoilModule::DryFireForce>("DryFireForce")
        .Field<&WeaponRecoilModule::ChangeFireModeForce>("ChangeFireModeForce");
}

void ProjectileWeaponRecoilInfo::CameraRecoilModule::Describe(engine::Type<CameraRecoilModule>& type) {
    type.Field<&CameraRecoilModule::AimMultiplier>("AimMultiplier")
        .Field<&CameraRecoilModule::RecoilPatternMultiplier>("RecoilPatternMultiplier")
        .Field<&CameraRecoilModule::RecoilPattern>("RecoilPattern")
        .Field<&CameraRecoilModule::HasRecoilControl>("HasRecoilControl")
        .Field<&CameraRecoilModule::RecoilControlCurve>("RecoilControlCurve")
        .Field<&CameraRecoilModule::RecoilControlDelay>("RecoilControlDelay")
        .Field<&CameraRecoilModule::RecoilControlSpeedRange>("RecoilControlSpeedRange")
        .Field<&CameraRecoilModule::RecoilControlSpeedMod>("RecoilControlSpeedMod")
        .Field<&CameraRecoilModule::SpringData>("SpringData")
        .Field<&CameraRecoilModule::ShootForce>("ShootForce")
        .Field<&CameraRecoilModule::ShootShake>("ShootShake");
}

void ProjectileWeaponRecoilInfo::Describe(engine::Type<ProjectileWeaponRecoilInfo>& type) {
    type.Field<&ProjectileWeaponRecoilInfo::ViewModelRecoil>("ViewModelRecoil")
        .Field<&ProjectileWeaponRecoilInfo::CameraRecoil>("CameraRecoil");
}

void ProjectileWeaponRecoil::Describe(engine::Type<ProjectileWeaponRecoil>& type) {
    type.Field<&ProjectileWeaponRecoil::m_RecoilInfo>("m_RecoilInfo").Required();
}

// The cast gives null for an item that is not a ProjectileWeapon; OnSelected counts on a weapon
// being there.
void ProjectileWeaponRecoil::Initialize(EquipmentItem& item) { m_Weapon = dynamic_cast<ProjectileWeapon*>(&item); }

// The springs belong to the equipment handler and the camera, not to this weapon, so its own
// settings are put in at each selection. Every listener added here has its counterpart in
// OnDisabled, and the two lists must be kept in step.
void ProjectileWeaponRecoil::OnSelected() {
    EquipmentHandler& handler = *m_Weapon->EHandler();
    const SpringSettings& cameraSprings = m_RecoilInfo->CameraRecoil.SpringData;
    handler.EPhysicsHandler()->AdjustRecoilSprings(m_RecoilInfo->ViewModelRecoil.SpringData);
    Player()->Camera()->Physics()->AdjustRecoilSprings(cameraSprings.Position, cameraSprings.Rotation);

    handler.UsingItem.AddStartListener(this, &ProjectileWeaponRecoil::StartRecoil);
    handler.UsingItem.AddStopListener(this, &ProjectileWeaponRecoil::StopRecoil);
    m_Weapon->FireHitPoints.AddListener(this, &ProjectileWeaponRecoil::AddImpulseRecoil);
    m_Weapon->DryFire.AddListener(this, &ProjectileWeaponRecoil::AddDryFireForce);
    Player()->ChangeUseMode.AddListener(this, &ProjectileWeaponRecoil::ChangeFireModeForce);
}

void ProjectileWeaponRecoil::OnDisabled() {
    // Disabling may come before Initialize has set a weapon, and then there is nothing to
    // unsubscribe from.
    if (!m_Weapon) return;
    m_Weapon->EHandler()->UsingItem.RemoveStartListener(this, &ProjectileWeaponRecoil::StartRecoil);
    m_Weapon->EHandler()->UsingItem.RemoveStopListener(this, &ProjectileWeaponRecoil::StopRecoil);
    m_Weapon->FireHitPoints.RemoveListener(this, &ProjectileWeaponRecoil::AddImpulseRecoil);
    m_Weapon->DryFire.RemoveListener(this, &ProjectileWeaponRecoil::AddDryFireForce);
    Player()->ChangeUseMode.RemoveListener(this, &ProjectileWeaponRecoil::ChangeFireModeForce);
}

void ProjectileWeaponRecoil::AddImpulseRecoil(ProjectileWeapon::HitPoints points) {
    const auto& model = m_RecoilInfo->ViewModelRecoil;
    const auto& camera = m_RecoilInfo->CameraRecoil;
    CameraPhysicsHandler& cameraPhysics = *Player()->Camera()->Physics();
    // The streak curve scales the view model's kick alone; the camera's kick is scaled by the aim
    // multiplier instead.
    const float modelFactor = model.RecoilOverTime.Evaluate(m_Weapon->StreakFraction());

    // One kick for each hit point, so a shot with eight points kicks eight times. The forces are
    // read anew in each pass, which gives every ray its own jitter.
    for (size_t ray = 0; ray < points.size(); ++ray) {
        KickViewModel(Player()->Aim.Active() ? model.AimShootForce : model.ShootForce, modelFactor);
        cameraPhysics.AddPositionForce(camera.ShootForce.PositionForce() * CameraFactor(),
                                       camera.ShootForce.Distribution);
        cameraPhysics.AddRotationForce(camera.ShootForce.RotationForce() * CameraFactor(),
                                       camera.ShootForce.Distribution);
    }

    const CameraShakeSettings& shake = camera.ShootShake;
    // The shake comes once a shot, however many rays it had, and is left out when both amplitudes
    // are zero.
    if (shake.PositionAmplitude != engine::Vec3() || shake.RotationAmplitude != engine::Vec3()) {
        cameraPhysics.DoShake(shake, 1);
    }
}

void ProjectileWeaponRecoil::KickViewModel(const RecoilForce& force, float factor) {
    EquipmentPhysicsHandler& physics = *m_Weapon->EHandler()->EPhysicsHandler();
    physics.ApplyPositionRecoil(force.PositionForce() * factor);
    physics.ApplyRotationRecoil(force.RotationForce() * factor);
}

float ProjectileWeaponRecoil::CameraFactor() const {
    return Player()->Aim.Active() ? m_RecoilInfo->CameraRecoil.AimMultiplier : 1;
}

// A new streak drops whatever debt the last one left. Stopping the routine matters as well: a
// recovery still waiting out its delay would otherwise switch itself on in the middle of this
// streak.
void ProjectileWeaponRecoil::StartRecoil() {
    m_RecoilStartTime = Time::Now();
    m_AdditiveRecoilActive = true;
    m_RecoilControlActive = false;
    m_RecoilToAdd = {};
    m_RecoilControlCoroutine.Stop();
}

void ProjectileWeaponRecoil::StopRecoil() {
    m_AdditiveRecoilActive = false;
    m_RecoilControlCoroutine.Stop();
    // Without a pattern there was no drift, and Frame would not act on a recovery anyway.
    if (!m_RecoilInfo->CameraRecoil.RecoilPattern.empty()) m_RecoilControlCoroutine = Run(StartRecoveryLater());
}

engine::Routine ProjectileWeaponRecoil::StartRecoveryLater() {
    const auto& camera = m_RecoilInfo->CameraRecoil;
    // StartRecoil can stop the routine during this wait, so quick bursts with gaps shorter than
    // the delay see no recovery between them.
    co_await engine::Seconds(camera.RecoilControlDelay);

    const float haste = 1 - 1 / (camera.RecoilControlSpeedMod * (Time::Now() - m_RecoilStartTime));
    m_RecoilFrameRemove = engine::Clamp(m_RecoilToAdd.x * std::max(1.0f, haste), camera.RecoilControlSpeedRange.x,
                                        camera.RecoilControlSpeedRange.y);
    // Kept as the whole against which Recover measures the share already regained.
    m_RecoilToAddStart = m_RecoilToAdd;
    m_RecoilControlActive = true;
}

// Drift and recovery exclude each other, with drift going first. HasRecoilControl is checked here
// and not in StopRecoil, so the routine runs even for a weapon that never recovers.
void ProjectileWeaponRecoil::Frame() {
    if (m_RecoilInfo->CameraRecoil.RecoilPattern.empty()) return;
    if (m_AdditiveRecoilActive) {
        FollowPattern();
    } else if (m_RecoilInfo->CameraRecoil.HasRecoilControl && m_RecoilControlActive) {
        Recover();
    }
}

void ProjectileWeaponRecoil::FollowPattern() {
    const auto& recoil = m_RecoilInfo->CameraRecoil;
    const int lastShot = static_cast<int>(recoil.RecoilPattern.size()) - 1;
    // Uses are counted from one and the pattern from zero. With five entries the third use reads
    // entry 2, and the eighth stays at entry 4, so a long streak keeps repeating the last one. A
    // count of zero reads entry 0.
    const int shot = engine::Clamp(m_Weapon->EHandler()->ContinuouslyUsedTimes() - 1, 0, lastShot);
    // Pattern entries are rates per second, so the frame time makes the drift independent of the
    // frame rate: 2 a second over 0.02 seconds moves 0.04.
    const engine::Vec2 drift =
        recoil.RecoilPattern[shot] * (recoil.RecoilPatternMultiplier * CameraFactor() * Time::Delta());

    PlayerCamera& camera = *Player()->Camera();
    camera.MoveCamera(drift.x, drift.y);
    // The debt is the drift with its sign turned, ready to be added to the look angles.
    m_RecoilToAdd -= drift;
    Forgive(-camera.LastMovement());
}

void ProjectileWeaponRecoil::Recover() {
    PlayerCamera& camera = *Player()->Camera();
    Forgive(camera.LastMovement());

    // The vertical axis alone measures progress: 1.5 left of 2 gives 0.25. A start of zero counts
    // as nothing regained, which avoids dividing by it.
    const float regained = m_RecoilToAddStart.x == 0 ? 0 : engine::Clamp01(1 - m_RecoilToAdd.x / m_RecoilToAddStart.x);
    const float rate = m_RecoilInfo->CameraRecoil.RecoilControlCurve.Evaluate(regained) * m_RecoilFrameRemove;
    // Each step pays a share of what is left, so the return slows as it nears its end. A rate of 5
    // over 0.02 seconds pays a tenth; the cap at 1 keeps a long frame from overshooting.
    const engine::Vec2 step = m_RecoilToAdd * std::min(rate * Time::Delta(), 1.0f);
    m_RecoilToAdd -= step;
    camera.SetLookAngles(camera.LookAngles() + step);
    m_RecoilControlActive = m_RecoilToAdd.SquaredLength() >= kRecoveredSquared;
}

void ProjectileWeaponRecoil::Forgive(engine::Vec2 movement) {
    for (const int axis : {0, 1}) {
        float& owed = m_RecoilToAdd[axis];
        if (owed != 0 && engine::Sign(movement[axis]) != engine::Sign(owed))
            owed = std::max(owed + movement[axis], 0.0f);
    }
}

}  // namespace Vantor::Equipment
