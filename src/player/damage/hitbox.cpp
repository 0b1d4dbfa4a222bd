#include "player/damage/hitbox.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

namespace Vantor {

namespace {

constexpr float kSilentImpactSpeedSquared = 5;

}  // namespace

void Hitbox::Describe(engine::Type<Hitbox>& type) {
    type.Field<&Hitbox::m_DamageMultiplier>("m_DamageMultiplier")
        .Field<&Hitbox::m_OnDamageEvent>("m_OnDamageEvent")
        .Field<&Hitbox::m_OnDamageEventSimple>("m_OnDamageEventSimple")
        .Field<&Hitbox::m_GroundImpactSound>("m_GroundImpactSound")
        .Operation<&Hitbox::TakeDamage>("TakeDamage");
}

void Hitbox::Wake() {
    m_ParentEntity = Object().GetInParents<Entity>();
    m_Collider = Object().Get<engine::Collider>();
    m_Rigidbody = Object().Get<engine::RigidBody>();
    if (m_ParentEntity) m_ParentEntity->Respawn.AddListener(this, [this] { m_HitboxImpact = false; });
}

void Hitbox::TakeDamage(DamageInfo damage) {
    engine::Log("Try Take Damage {} {}", Object().Name(), IsEnabled());
    if (!IsEnabled()) return;

    m_OnDamageEvent.Raise(damage);
    m_OnDamageEventSimple.Raise(damage.Delta);
    if (!m_ParentEntity) return;

    const Value<float>& health = m_ParentEntity->Health;
    engine::Log("m_ParentEntity != null {} {}", true, health.Get());
    if (health.Get() > 0) {
        damage.Delta *= m_DamageMultiplier;
        m_ParentEntity->ChangeHealth.Try(damage);
        OnDamageTakenInfo.Raise(damage);
        OnDamageTaken.Raise();
        engine::Log("Take Damage {}", Object().Name());
    }
    if (m_Rigidbody && health.Get() == 0) {
        m_Rigidbody->AddForceAtPosition(damage.HitDirection * damage.HitImpulse, damage.HitPoint,
                                        engine::ForceMode::Impulse);
    }
}

void Hitbox::OnContactBegan(const engine::Contact& contact) {
    if (m_HitboxImpact || !m_Rigidbody || m_Rigidbody->IsKinematic()) return;
    if (contact.relativeVelocity.SquaredLength() <= kSilentImpactSpeedSquared) return;
    m_GroundImpactSound.PlayAtPosition(ItemSelection::Method::RandomExcludeLast, Object().Position(), 1);
    m_HitboxImpact = true;
}

void TriggerHitbox::Describe(engine::Type<TriggerHitbox>& type) {
    type.Field<&TriggerHitbox::m_OnDamageEvent>("m_OnDamageEvent")
        .Field<&TriggerHitbox::m_OnSimpleDamageEvent>("m_OnSimpleDamageEvent");
}

void TriggerHitbox::TakeDamage(DamageInfo damage) {
    m_OnDamageEvent.Raise(damage);
    m_OnSimpleDamageEvent.Raise(damage.Delta);
}

}  // namespace Vantor
