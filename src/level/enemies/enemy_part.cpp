/*
 * Turns hits on a hitbox into damage to the older enemy it belongs to. The hitbox's event leads to
 * Collide, where an unbroken protector may swallow the hit. Otherwise Suffer applies it, either
 * directly or through HitRules when it would kill.
 */
#include "level/enemies/enemy_part.h"

#include "level/enemies/enemy.h"
#include "level/enemies/hit_rules.h"
#include "level/enemies/protector.h"
#include "player/damage/hitbox.h"

using namespace engine;
using Vantor::DamageInfo;

void EnemyPart::Describe(Type<EnemyPart>& type) {
    type.Field<&EnemyPart::Enemy>("Enemy")
        .Field<&EnemyPart::_part>("_part")
        .Field<&EnemyPart::_scaleOnTouch>("_scaleOnTouch")
        .Field<&EnemyPart::_useScale>("_useScale")
        .Field<&EnemyPart::_protector>("_protector")
        .Field<&EnemyPart::onGotBullet>("onGotBullet")
        .Field<&EnemyPart::onGotBulletBodyPart>("onGotBulletBodyPart")
        .Operation<&EnemyPart::Collide>("Collide")
        .Operation<&EnemyPart::TakeDamage>("TakeDamage")
        .Operation<&EnemyPart::Die>("Die");
}

void EnemyPart::Wake() {
    _hitBox = Object().Get<Vantor::Hitbox>();
    if (!Enemy) Enemy = Object().GetInParents<::Enemy>();
}

void EnemyPart::OnEnabled() {
    if (_hitBox) _hitBox->OnDamageTakenInfo.Add(this, &EnemyPart::Collide);
}

void EnemyPart::OnDisabled() {
    if (_hitBox) _hitBox->OnDamageTakenInfo.Remove(this, &EnemyPart::Collide);
}

void EnemyPart::Collide(const DamageInfo& hit) {
    // The hit that breaks the protector is swallowed whole as well, so the enemy is hurt from the
    // next one on.
    if (_protector && _protector->IsUnbroken()) return _protector->TakeDamage(hit);

    const int damage = HitRules::Points(hit);
    // Equality counts as a kill because Die follows at zero: 10 points against 10 health end it.
    if (!Enemy->isDead && Enemy->CurrentHealth() <= static_cast<float>(damage)) {
        // The hit is captured by value, since the blow may land after the caller's record has
        // gone.
        HitRules::DealKillingBlow(*this, hit.HitPoint, [this, damage, hit] { Suffer(damage, hit); });
    } else {
        Suffer(damage, hit);
    }
}

void EnemyPart::Suffer(int damage, const DamageInfo& hit) {
    if (_useScale) HitRules::Vanish(Object());
    onGotBulletBodyPart.Raise(_part);
    onGotBullet.Raise();
    Enemy->ShowHitAt(Object().Position());
    if (_scaleOnTouch) HitRules::Vanish(Object());
    // A dead enemy still shows hits and raises the events above, but loses no health and counts no
    // headshots. The test comes before the damage, so a headshot that kills still reaches OnHit.
    if (Enemy->isDead) return;
    Enemy->GetDamage(damage);
    OnHit(hit);
}

void EnemyPart::TakeDamage() { Enemy->GetDamage(1); }

void EnemyPart::Die() { Enemy->Die(); }

void EnemyHead::OnHit(const DamageInfo& /*hit*/) {
    HitRules::CountHeadshot();
    HitRules::ShowHeadshot(Object());
}

void EnemyPartScaler::Vanish() { HitRules::Vanish(Object()); }
