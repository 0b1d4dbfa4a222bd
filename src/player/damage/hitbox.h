#pragma once
#include "foundation/framework/entity.h"
#include "foundation/framework/sound_player.h"

namespace engine {
class RigidBody;
}

namespace Vantor {

/// The collider-side receiver of an entity's damage.
class Hitbox : public engine::Component, public IDamageable {
public:
    static void Describe(engine::Type<Hitbox>& type);

    void Wake() override;
    void OnContactBegan(const engine::Contact& contact) override;
    void TakeDamage(DamageInfo damage) override;

    /// Those of its own object.
    engine::Ref<engine::Collider> Collider() const { return m_Collider; }
    engine::Ref<engine::RigidBody> Rigidbody() const { return m_Rigidbody; }

    /// Raised after a hit has reached a living entity, whatever its vitals made of it.
    engine::Event<> OnDamageTaken;
    /// Likewise, just before, with the multiplied record.
    engine::Event<DamageInfo> OnDamageTakenInfo;

private:
    float m_DamageMultiplier = 1;
    engine::Event<DamageInfo> m_OnDamageEvent;
    engine::Event<float> m_OnDamageEventSimple;
    SoundPlayer m_GroundImpactSound;

    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::RigidBody> m_Rigidbody;
    engine::Ref<Entity> m_ParentEntity;
    bool m_HitboxImpact = false;  ///< The ground impact has sounded in this life.
};

/// Owns no health: it only passes hits on to what content has bound.
class TriggerHitbox : public engine::Component, public IDamageable {
public:
    static void Describe(engine::Type<TriggerHitbox>& type);

    void TakeDamage(DamageInfo damage) override;

private:
    engine::Event<DamageInfo> m_OnDamageEvent;
    engine::Event<float> m_OnSimpleDamageEvent;
};

}  // namespace Vantor
