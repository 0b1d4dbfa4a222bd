#pragma once
#include "engine/content/template.h"
#include "player/damage/damage_dealer.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace Vantor {

class ExplosiveBarrel : public engine::Component, public IDamageable {
public:
    static void Describe(engine::Type<ExplosiveBarrel>& type);

    void TakeDamage(DamageInfo damage) override;

private:
    float m_Health = 100;
    engine::Ref<DamageDealerObject> m_Explosion;
    bool m_Exploded = false;
};

/// Springs a leak wherever it is hit, and grows lighter as it drains.
class WaterBarrel : public engine::Component, public IDamageable {
public:
    static void Describe(engine::Type<WaterBarrel>& type);

    void Start() override;
    void Frame() override;
    void TakeDamage(DamageInfo damage) override;

private:
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::RigidBody> m_Rigidbody;
    float m_MassWithoutWater = 15;
    engine::Ref<engine::Template> m_WaterFX;
    float m_WaterQuantity = 10;     ///< Seconds that one leak takes to drain it.
    float m_DefaultStartSpeed = 2;  ///< Of the water, when it is full.

    std::vector<engine::Ref<engine::ParticleSystem>> m_WaterLeaks;
    float m_CurrentWaterQuantity = 0;
    float m_InitialMass = 0;
};

}  // namespace Vantor
