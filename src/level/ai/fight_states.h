#pragma once
#include "engine/tween/tween.h"
#include "foundation/framework/min_max_float.h"
#include "foundation/framework/restartable_routine.h"
#include "level/ai/state_machine.h"
#include "level/ai/target.h"
#include "level/enemies/body.h"

class AnimationController;
class EnemyGun;
class Hostage;
class PhysicalRagdoll;

/// Turns to face the target; the wider the turn, the longer it takes.
class TurnState : public TaskState, public KeepsTransform, public KeepsTarget {
public:
    static void Describe(engine::Type<TurnState>& type);

private:
    void Entered() override;

    engine::Ref<AnimationController> _animationController;
    float _rotationDuration = 0;  ///< Seconds, kept for content; the turn's width sets its time.
};

/// Fires one shot or a burst.
class AIShootState : public TaskState {
public:
    static void Describe(engine::Type<AIShootState>& type);

    void ApplyGun(engine::Ref<EnemyGun> gun) { _gun = gun; }
    void Shoot();

    engine::Event<> onShoot;

private:
    void Entered() override { _shootingCoroutine.Start(); }
    void Exited() override { _shootingCoroutine.Stop(); }
    engine::Routine Shooting();

    engine::Ref<EnemyGun> _gun;
    MinMaxFloat _delayBeforeShoot;
    MinMaxFloat _delayAfterShoot;
    bool _sequence = false;
    float _sequenceDelay = 0;
    int _sequencePeriods = 0;
    Ad::Tools::IEnum _shootingCoroutine{this, [this] { return Shooting(); }};
};

/// Winds up and strikes the entity on the target's object. The player's body is a different
/// matter: the attack clip hurts that, through an `AnimationTrigger`.
class MeleeAttackState : public TaskState, public KeepsTarget {
public:
    static void Describe(engine::Type<MeleeAttackState>& type);

    engine::Event<> onBeginAttack;

private:
    void Entered() override;
    void Exited() override { _tween.Kill(); }
    void BeginAttack();
    void Strike();

    MinMaxFloat _beginDelay;
    float _takeDamageDelay = 0;
    float _damage = 0;
    engine::Tween _tween;
};

/// Sets off the barrel that the root's first child carries.
class ExplodeState : public State, public KeepsTransform {
public:
    static void Describe(engine::Type<ExplodeState>& type);

private:
    void Entered() override;

    float _delay = 0;
};

/// Lets the body fall, away from whoever killed it.
class DieState : public State {
public:
    static void Describe(engine::Type<DieState>& type);

    void SetDieSourcePosition(const Body::Source& source) { _dieSourcePosition = source.position; }

private:
    void Entered() override;

    engine::Ref<PhysicalRagdoll> _ragdoll;
    engine::Vec3 _dieSourcePosition;
};

/// Holds a hostage as a shield.
class HostageCarrierState : public State, public KeepsTransform {
public:
    static void Describe(engine::Type<HostageCarrierState>& type);

    void Wake() override;
    void ReleaseHostage();

private:
    void Entered() override;

    engine::Ref<Hostage> _hostage;
    engine::Vec3 _offset;  ///< Along the root's axes.
};
