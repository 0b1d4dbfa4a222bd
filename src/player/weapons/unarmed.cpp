/*
 * Drives the bare arms: whether they show, when they may punch, and what the animator is told of
 * running, jumping and falling. Equip attaches listeners to the player's states, and Unequip or
 * OnDisabled takes them off. TryUseOnce raises hidden arms or passes the use on to MeleeWeapon,
 * and Frame lowers them once m_NextTimeToHideArms has passed.
 */
#include "player/weapons/unarmed.h"

#include "player/equipment/equipment_handler.h"

namespace Vantor::Equipment {

namespace {
constexpr engine::AnimatorName kHide = "Hide";
constexpr engine::AnimatorName kAirborne = "Airborne";
constexpr engine::AnimatorName kRunSpeed = "Run Speed";
constexpr engine::AnimatorName kArmsAreVisible = "Arms Are Visible";
constexpr engine::AnimatorName kJumping = "Jumping";
constexpr engine::AnimatorName kFalling = "Falling";
constexpr engine::AnimatorName kRunning = "Running";
}  // namespace

void UnarmedInfo::UnarmedSettingsInfo::Describe(engine::Type<UnarmedSettingsInfo>& type) {
    type.Field<&UnarmedSettingsInfo::AlwaysShowArms>("AlwaysShowArms")
        .Field<&UnarmedSettingsInfo::ArmsShowDuration>("ArmsShowDuration")
        .Field<&UnarmedSettingsInfo::ShowArmsAudio>("ShowArmsAudio")
        .Field<&UnarmedSettingsInfo::RunAnimSpeed>("RunAnimSpeed")
        .Field<&UnarmedSettingsInfo::RunAnimStartTime>("RunAnimStartTime");
}

void UnarmedInfo::Describe(engine::Type<UnarmedInfo>& type) {
    type.Base<MeleeWeaponInfo>().Field<&UnarmedInfo::UnarmedSettings>("UnarmedSettings");
}

void Unarmed::Equip(const Items::ItemPtr& /*item*/) {
    Vantor::Player& player = *Player();
    AssignArmAnimations();
    if (Settings().AlwaysShowArms || player.Run.Active()) ChangeArmsVisibility(true);
    WaitOneSwing();

    player.Run.AddStartListener(this, &Unarmed::OnStartRunning);
    player.Run.AddStopListener(this, &Unarmed::OnStopRunning);
    player.Jump.AddStartListener(this, &Unarmed::OnStartJumping);
    player.IsGrounded.AddChangeListener(this, &Unarmed::OnStartFalling);

    Events().OnEquipped.Raise(true);
    EHandler()->Animator_SetFloat(kRunSpeed, Settings().RunAnimSpeed);
}

void Unarmed::Unequip() {
    // Asked before ChangeArmsVisibility clears the flag, so arms that are already down aren't told
    // to hide again.
    if (m_ArmsAreVisible) EHandler()->Animator_SetTrigger(kHide);
    StopListening();
    EHandler()->Animator_SetBool(kAirborne, false);
    ChangeArmsVisibility(false);
    Events().OnEquipped.Raise(false);
}

// Mirrors the subscriptions in Equip: a listener added there must be removed here too, or it could
// still be called after the hands are put away.
void Unarmed::StopListening() {
    Vantor::Player& player = *Player();
    player.Run.RemoveStartListener(this, &Unarmed::OnStartRunning);
    player.Run.RemoveStopListener(this, &Unarmed::OnStopRunning);
    player.Jump.RemoveStartListener(this, &Unarmed::OnStartJumping);
    player.IsGrounded.RemoveChangeListener(this, &Unarmed::OnStartFalling);
}

bool Unarmed::TryUseOnce(UseRays rays, int useType) {
    if (!Player()->IsGrounded.Get()) return false;
    // Moved on by a use on the ground even if that use just raises the arms: with 3 seconds, uses
    // at 10 and 12 keep them up until 15.
    m_NextTimeToHideArms = engine::Time::Now() + Settings().ArmsShowDuration;
    if (m_ArmsAreVisible) return MeleeWeapon::TryUseOnce(rays, useType);

    EHandler()->PlayDelayedSound(Settings().ShowArmsAudio);
    ChangeArmsVisibility(true);
    // Nothing was struck; the punch takes another use.
    return false;
}

void Unarmed::Frame() {
    if (Settings().AlwaysShowArms || !m_ArmsAreVisible || engine::Time::Now() <= m_NextTimeToHideArms) return;
    ChangeArmsVisibility(false);
    EHandler()->Animator_SetTrigger(kHide);
}

void Unarmed::ChangeArmsVisibility(bool show) {
    m_ArmsAreVisible = show;
    EHandler()->Animator_SetBool(kArmsAreVisible, show);
}

void Unarmed::WaitOneSwing() {
    // Holds off the next punch by the first swing's cooldown: 0.5 at time 10 gives 10.5. Without
    // swings the time stays as it was.
    if (!Melee().Swings.empty()) m_NextTimeCanUse = engine::Time::Now() + Melee().Swings.front().Cooldown;
}

// Runs on landing as well as on leaving the ground.
void Unarmed::OnStartFalling(bool grounded) {
    EHandler()->Animator_SetBool(kAirborne, !grounded);
    if (grounded) {
        // Landing is what ends a jump for the animator; OnStartJumping has no counterpart for the
        // stop.
        EHandler()->Animator_SetBool(kJumping, false);
        WaitOneSwing();
    } else {
        EHandler()->Animator_SetTrigger(kFalling);
    }
}

void Unarmed::OnStartRunning() { EHandler()->Animator_SetBool(kRunning, true); }

void Unarmed::OnStopRunning() {
    EHandler()->Animator_SetBool(kRunning, false);
    WaitOneSwing();
    ChangeArmsVisibility(false);
}

void Unarmed::OnStartJumping() {
    EHandler()->Animator_SetBool(kAirborne, true);
    EHandler()->Animator_SetBool(kJumping, true);
}

}  // namespace Vantor::Equipment
