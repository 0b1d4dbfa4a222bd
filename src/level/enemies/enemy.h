#pragma once
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine
class EnemyGun;
class EnemyPointer;
class WaveTrigger;

/// An enemy of the older family, which has no `AIEntity`. It toughens with the running level, and
/// lies dead for five seconds before it is destroyed.
class Enemy : public engine::Component {
public:
    static void Describe(engine::Type<Enemy>& type);

    void Start() override;

    float CurrentHealth() const { return _health; }
    void GetDamage(int value);
    virtual void Die();

    void SetRagdollParts(std::vector<engine::Ref<engine::RigidBody>> parts, engine::Ref<engine::Animator> animator);
    void TurnOffKinematic();
    /// Shows `Effect` briefly.
    void ShowHitAt(engine::Vec3 position) const;

    engine::Ref<EnemyPointer> enemyPointer;
    std::vector<engine::Ref<engine::RigidBody>> bodyParts;
    engine::Ref<WaveTrigger> waveTrigger;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Template> Effect;
    bool isDead = false;
    engine::Event<> onDied;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    float _health = 100;
};

class EnemyWithGun : public Enemy {
public:
    static void Describe(engine::Type<EnemyWithGun>& type);

    static void SetGameLayerRecursive(engine::SceneObject& object, int layer);

private:
    engine::Ref<EnemyGun> _enemyGun;
};

class EnemyWithGranade : public Enemy {};

/// Passes on the death of the older enemy above it.
class EnemyDieEvent : public engine::Component {
public:
    static void Describe(engine::Type<EnemyDieEvent>& type);

    void Wake() override { _enemy = Object().GetInParents<Enemy>(); }
    void OnEnabled() override { _enemy->onDied.Add(this, &EnemyDieEvent::Pass); }
    void OnDisabled() override { _enemy->onDied.Remove(this, &EnemyDieEvent::Pass); }

    engine::Event<> onDied;

private:
    void Pass() { onDied.Raise(); }

    engine::Ref<Enemy> _enemy;
};

/// Watches for the death of an older enemy that carries a key.
class EnemyKeyHandler : public engine::Component {
public:
    static void Describe(engine::Type<EnemyKeyHandler>& type);

    void OnDisabled() override;

    void Initialize(engine::Ref<Enemy> enemy);
    /// Keys are given after wins, so a death yields nothing.
    void Obtain() {}

private:
    engine::Ref<Enemy> _entity;
};
