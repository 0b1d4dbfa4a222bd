/*
 * Runs the combat steps of an enemy's state machine. Each state but the shooting one starts its
 * work directly in Entered; that one starts a routine there. The states built on TaskState report
 * their end through SendTaskCompletionCallback once their tween, delay or routine has run out.
 * Shooting and melee cancel what is pending on exit, so leaving them early reports no completion.
 */
#include "level/ai/fight_states.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_obstacle.h"
#include "foundation/framework/entity.h"
#include "level/ai/animation_controller.h"
#include "level/ai/enemy_delay.h"
#include "level/ai/facing.h"
#include "level/enemies/barrel.h"
#include "level/enemies/enemy_gun.h"
#include "level/enemies/ragdoll.h"
#include "level/hostages/hostage.h"

using namespace engine;

namespace {
constexpr float kShortestTurnSeconds = 0.15f;
constexpr float kAboutTurnSeconds = 0.5f;
}  // namespace

void TurnState::Describe(Type<TurnState>& type) {
    type.Base<TaskState>()
        .Field<&TurnState::_animationController>("_animationController")
        .Required()
        .Field<&TurnState::_rotationDuration>("_rotationDuration");
}

void TurnState::Entered() {
    SceneObject& root = *Transform();
    const Vec3 direction = Facing::Towards(root, Target()->Position());
    const float angle = Facing::AngleTo(root, direction);
    _animationController->PlayTurn(angle);

    // The time grows with the size of the angle, whichever side it lies on: 0 degrees gives 0.15
    // s, 90 gives 0.15 + 0.35 * 0.5 = 0.325 s, and 180 gives 0.5 s.
    const float seconds = Lerp(kShortestTurnSeconds, kAboutTurnSeconds, std::abs(angle) / 180);
    Log("{}", seconds);
    Facing::Turn(*this, root, direction, seconds).SetEase(Ease::OutSine).OnComplete([this] {
        SendTaskCompletionCallback();
        Log("Transit After Turn");
    });
}

void AIShootState::Describe(Type<AIShootState>& type) {
    type.Base<TaskState>()
        .Field<&AIShootState::_gun>("_gun")
        .Field<&AIShootState::_delayBeforeShoot>("_delayBeforeShoot")
        .Field<&AIShootState::_delayAfterShoot>("_delayAfterShoot")
        .Field<&AIShootState::_sequence>("_sequence")
        .Field<&AIShootState::_sequenceDelay>("_sequenceDelay")
        .Field<&AIShootState::_sequencePeriods>("_sequencePeriods")
        .Field<&AIShootState::onShoot>("onShoot")
        .Operation<&AIShootState::ApplyGun>("ApplyGun")
        .Operation<&AIShootState::Shoot>("Shoot");
}

void AIShootState::Shoot() {
    _gun->CreateBullet();
    onShoot.Raise();
}

Routine AIShootState::Shooting() {
    co_await Seconds(_delayBeforeShoot.Random());
    // Without _sequence the burst length is ignored. A burst of 0 fires nothing, yet still waits
    // out both outer delays and completes.
    const int shots = _sequence ? _sequencePeriods : 1;
    for (int shot = 0; shot < shots; ++shot) {
        // The pause falls between shots only: 3 shots at 0.2 s take 0.4 s.
        if (shot > 0) co_await Seconds(_sequenceDelay);
        Shoot();
    }
    co_await Seconds(_delayAfterShoot.Random());
    SendTaskCompletionCallback();
}

void MeleeAttackState::Describe(Type<MeleeAttackState>& type) {
    type.Base<TaskState>()
        .Field<&MeleeAttackState::_beginDelay>("_beginDelay")
        .Field<&MeleeAttackState::_takeDamageDelay>("_takeDamageDelay")
        .Field<&MeleeAttackState::_damage>("_damage")
        .Field<&MeleeAttackState::onBeginAttack>("onBeginAttack");
}

void MeleeAttackState::Entered() {
    // _tween holds first this wait and then the one before the blow, so the single Kill in Exited
    // cancels whichever is pending.
    _tween = EnemyDelay(*this, _beginDelay.Random(), [this] { BeginAttack(); });
}

void MeleeAttackState::BeginAttack() {
    // Scheduled first, so that a listener who leaves the state cancels the blow.
    _tween = EnemyDelay(*this, _takeDamageDelay, [this] { Strike(); });
    onBeginAttack.Raise();
}

void MeleeAttackState::Strike() {
    // A target without an Entity takes no harm, but the task still completes.
    if (const Ref<Vantor::Entity> victim = Target()->Get<Vantor::Entity>()) {
        victim->ChangeHealth.Try({.Delta = -_damage});
    }
    SendTaskCompletionCallback();
}

void ExplodeState::Describe(Type<ExplodeState>& type) { type.Base<State>().Field<&ExplodeState::_delay>("_delay"); }

void ExplodeState::Entered() {
    // The current frame's length is added, so that a _delay of 0 still puts the blast off by about
    // a frame, out of the state change itself.
    EnemyDelay(*this, _delay + Time::Delta(), [this] {
        if (const Ref<Barrel> barrel = Transform()->Child(0).GetInChildren<Barrel>()) barrel->Explode();
    });
}

void DieState::Describe(Type<DieState>& type) {
    type.Base<State>()
        .Field<&DieState::_ragdoll>("_ragdoll")
        .Operation<&DieState::SetDieSourcePosition>("SetDieSourcePosition");
}

void DieState::Entered() {
    // The position is read here, so SetDieSourcePosition has to be called before the state is
    // entered.
    if (_ragdoll) _ragdoll->EnableRagDoll(_dieSourcePosition);
}

void HostageCarrierState::Describe(Type<HostageCarrierState>& type) {
    type.Base<State>()
        .Field<&HostageCarrierState::_hostage>("_hostage")
        .Required()
        .Field<&HostageCarrierState::_offset>("_offset")
        .Operation<&HostageCarrierState::ReleaseHostage>("ReleaseHostage");
}

void HostageCarrierState::Wake() {
    // The hostage is held close to its carrier, where an active obstacle would get in the way of
    // the carrier's own navigation.
    if (const Ref<NavObstacle> obstacle = _hostage->Object().Get<NavObstacle>()) obstacle->SetEnabled(false);
}

void HostageCarrierState::ReleaseHostage() { _hostage->Release(); }

void HostageCarrierState::Entered() {
    const SceneObject& root = *Transform();
    // The offset turns with the root: when the root faces world +X, an offset of (0, 0, 1) lands
    // one unit along +X. The pose is set before activation, so the hostage doesn't appear at its
    // old spot first.
    _hostage->Object().SetWorldPose({root.Position() + root.TransformDirection(_offset), root.Rotation()});
    _hostage->Object().SetActive(true);
}
