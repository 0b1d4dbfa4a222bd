#pragma once
#include "foundation/framework/damage_info.h"
#include "level/enemies/dismemberment.h"

namespace Vantor {
class Hitbox;
}
class Enemy;
class Protector;

/// A hit zone of an older enemy, which may lose it.
class EnemyPart : public engine::Component {
public:
    static void Describe(engine::Type<EnemyPart>& type);

    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Collide(const Vantor::DamageInfo& hit);
    /// The least that a hit here can do.
    virtual void TakeDamage();
    virtual void Die();

    engine::Ref<::Enemy> Enemy;  ///< The one above it, unless given.
    engine::Event<> onGotBullet;
    engine::Event<BodyPartDestructor::DestroyBodyPart> onGotBulletBodyPart;

protected:
    /// Only for hits on the living.
    virtual void OnHit(const Vantor::DamageInfo& /*hit*/) {}

private:
    void Suffer(int damage, const Vantor::DamageInfo& hit);

    BodyPartDestructor::DestroyBodyPart _part = BodyPartDestructor::DestroyBodyPart::Up_L_Hand;
    bool _useScale = false;      ///< A hit makes it vanish, before the events.
    bool _scaleOnTouch = false;  ///< The same, after them.
    engine::Ref<Protector> _protector;
    engine::Ref<Vantor::Hitbox> _hitBox;
};

/// Counts headshots, though it takes no more damage than its hitbox passes on.
class EnemyHead : public EnemyPart {
public:
    void TakeDamage() override { Die(); }

private:
    void OnHit(const Vantor::DamageInfo& hit) override;
};

/// Makes its object vanish when the part on it is hit.
class EnemyPartScaler : public engine::Component {
public:
    void Wake() override { _enemyPart = Object().Get<EnemyPart>(); }
    void OnEnabled() override { _enemyPart->onGotBullet.Add(this, &EnemyPartScaler::Vanish); }
    void OnDisabled() override { _enemyPart->onGotBullet.Remove(this, &EnemyPartScaler::Vanish); }

private:
    void Vanish();

    engine::Ref<EnemyPart> _enemyPart;
};
