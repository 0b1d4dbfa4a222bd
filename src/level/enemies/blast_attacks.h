#pragma once
#include "level/ai/behaviour.h"
#include "level/enemies/enemy.h"

class Barrel;

// Each of these sets off a barrel and hurts the player by a fixed amount, wherever he stands.

/// Goes off after its fuse, unless its barrel has been shot out of the air.
class EnemyGrenade : public engine::Component {
public:
    static void Describe(engine::Type<EnemyGrenade>& type);

    void Start() override;
    /// Once only.
    void Detonate();

private:
    engine::Ref<Barrel> _barrel;
    int _damage = 2;
    float _detonateTime = 2;
    bool _detonated = false;
};

/// A grenade that also goes off when it hits something.
class EnemyMolotov : public EnemyGrenade {
public:
    void OnContactBegan(const engine::Contact& /*contact*/) override { Detonate(); }
};

/// An older enemy whose attack clip does the damage.
class HandAttackEnemy : public Enemy {
public:
    static void Describe(engine::Type<HandAttackEnemy>& type);

    void Attack();
    void Die() override;

    engine::Ref<::Barrel> Barrel;
    int damage = 2;
};

/// The last link of a bomber's chain.
class EnemyExplosionBehaviour : public Behaviour {
public:
    static void Describe(engine::Type<EnemyExplosionBehaviour>& type);

private:
    void OnActivate() override;
    void OnDeactivate() override {}

    engine::Ref<Barrel> _barrel;
    int _damage = 2;
};
