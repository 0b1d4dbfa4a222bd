/*
 * Runs a melee attack in two stages: the swing starts at once, and the blow lands a moment later.
 * TryUseOnce() picks a swing, sets the cooldown, plays animation, sound and camera kick, then
 * starts StrikeLater(), which waits for CastDelay and sweeps a sphere forward. Whatever the sphere
 * hits first gets the surface effect, the push and the damage. Swings are passed on as indexes
 * into the shared info, while the order in which they are chosen is kept per weapon.
 */
#include "player/weapons/melee_weapon.h"

#include <numeric>

#include "engine/physics/physics.h"
#include "player/control/camera_physics_handler.h"
#include "player/equipment/equipment_handler.h"
#include "player/surfaces/surface_manager.h"
#include "player/weapons/strike.h"

namespace Vantor::Equipment {

namespace Time = engine::Time;

namespace {
constexpr engine::AnimatorName kSwing = "Swing";
constexpr engine::AnimatorName kSwingIndex = "Swing Index";
constexpr engine::AnimatorName kSwingSpeed = "Swing Speed";
}  // namespace

void MeleeWeaponInfo::SwingData::Describe(engine::Type<SwingData>& type) {
    type.Field<&SwingData::SwingName>("SwingName")
        .Field<&SwingData::Cooldown>("Cooldown")
        .Field<&SwingData::CastDelay>("CastDelay")
        .Field<&SwingData::CastRadius>("CastRadius")
        .Field<&SwingData::HitDamage>("HitDamage")
        .Field<&SwingData::HitImpact>("HitImpact")
        .Field<&SwingData::AnimationIndex>("AnimationIndex")
        .Field<&SwingData::AnimationSpeed>("AnimationSpeed")
        .Field<&SwingData::SwingAudio>("SwingAudio")
        .Field<&SwingData::HitAudio>("HitAudio")
        .Field<&SwingData::SwingCamForces>("SwingCamForces")
        .Field<&SwingData::HitCamForces>("HitCamForces");
}

void MeleeWeaponInfo::MeleeSettingsInfo::Describe(engine::Type<MeleeSettingsInfo>& type) {
    type.Field<&MeleeSettingsInfo::HitMask>("HitMask")
        .Field<&MeleeSettingsInfo::MaxHitDistance>("MaxHitDistance")
        .Field<&MeleeSettingsInfo::ImpactEffect>("ImpactEffect")
        .Field<&MeleeSettingsInfo::DamageType>("DamageType")
        .Field<&MeleeSettingsInfo::CanContinuouslyAttack>("CanContinuouslyAttack")
        .Field<&MeleeSettingsInfo::ResetSwingsIfNotUsed>("ResetSwingsIfNotUsed")
        .Field<&MeleeSettingsInfo::ResetSwingsDelay>("ResetSwingsDelay")
        .Field<&MeleeSettingsInfo::SwingSelection>("SwingSelection")
        .Field<&MeleeSettingsInfo::Swings>("Swings");
}

void MeleeWeaponInfo::Describe(engine::Type<MeleeWeaponInfo>& type) {
    type.Base<EquipmentItemInfo>().Field<&MeleeWeaponInfo::MeleeSettings>("MeleeSettings");
}

void MeleeWeapon::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    // Fills the list with the indexes of the swings, so three swings give 0, 1, 2. Its size is
    // fixed here, so swings added to or removed from the info later are not reflected until this
    // runs again.
    m_SwingOrder.resize(Melee().Swings.size());
    std::iota(m_SwingOrder.begin(), m_SwingOrder.end(), 0);
}

bool MeleeWeapon::TryUseOnce(UseRays /*rays*/, int /*useType*/) {
    // The check for an empty list also protects ChooseSwing(), which may return index 0 without
    // looking whether such a swing exists.
    if (Time::Now() < m_NextTimeCanUse || m_SwingOrder.empty()) return false;

    // The choice must come before the reset time is moved below, because ChooseSwing() compares
    // the clock with the time left by the previous swing.
    const size_t index = ChooseSwing();
    SwingData& swing = Melee().Swings[index];
    m_UseThreshold = swing.Cooldown;
    m_NextTimeCanUse = Time::Now() + swing.Cooldown;
    // The pause is measured from the start of this swing, not from the end of its cooldown. With
    // both Cooldown and ResetSwingsDelay at 1, a swing at 10 s allows the next at 11 s, and any
    // later one already counts as following a pause.
    m_NextResetSwingSelectionTime = Time::Now() + Melee().ResetSwingsDelay;

    EHandler()->Animator_SetFloat(kSwingIndex, static_cast<float>(swing.AnimationIndex));
    EHandler()->Animator_SetTrigger(kSwing);
    EHandler()->Animator_SetFloat(kSwingSpeed, swing.AnimationSpeed);
    KickCamera(swing.SwingCamForces);
    EHandler()->PlayDelayedSound(swing.SwingAudio);
    Run(StrikeLater(index));
    return true;
}

bool MeleeWeapon::TryUseContinuously(UseRays rays, int useType) {
    // Holding the button goes through the same cooldown check as a single press.
    return Melee().CanContinuouslyAttack && TryUseOnce(rays, useType);
}

size_t MeleeWeapon::ChooseSwing() {
    // This 0 is an index into Swings itself. Taking the first entry of m_SwingOrder instead could
    // give another swing, as that list gets shuffled.
    if (Melee().ResetSwingsIfNotUsed && Time::Now() > m_NextResetSwingSelectionTime) return 0;
    return ItemSelection::Select(m_SwingOrder, m_LastFreeSwing, Melee().SwingSelection);
}

engine::Routine MeleeWeapon::StrikeLater(size_t swingIndex) {
    SwingData& swing = Melee().Swings[swingIndex];
    co_await engine::Seconds(swing.CastDelay);
    // Listeners hear of the use when the blow falls, whether or not it hits anything.
    Events().OnUse.Raise();
    // The ray is made after the delay, so the blow goes where the player is aiming now and not
    // where they aimed when the swing began.
    SphereCast(EHandler()->GenerateItemUseRays().front(), swing);
}

void MeleeWeapon::SphereCast(const engine::Ray& ray, SwingData& swing) {
    const MeleeWeaponInfo::MeleeSettingsInfo& melee = Melee();
    const auto hit = engine::Physics::SphereCast(ray, swing.CastRadius, melee.MaxHitDistance, melee.HitMask,
                                                 engine::Triggers::Include);
    if (!hit) return;

    Surfaces::SurfaceManager::SpawnEffect(*hit, melee.ImpactEffect, 1);
    PushHitBody(*hit, ray.direction * swing.HitImpact);
    EHandler()->PlayDelayedSound(swing.HitAudio);
    KickCamera(swing.HitCamForces);
    // Delta is a change in health, hence the minus sign: a HitDamage of 15 becomes -15.
    DealDamageAt(*hit, {.Delta = -swing.HitDamage,
                        .Source = Player(),
                        .DamageType = melee.DamageType,
                        .HitDirection = ray.direction,
                        .HitImpulse = swing.HitImpact});
}

void MeleeWeapon::KickCamera(const RecoilForce& force) const {
    CameraPhysics().AddPositionForce(force.PositionForce());
    CameraPhysics().AddRotationForce(force.RotationForce());
}

}  // namespace Vantor::Equipment
