#pragma once
#include "engine/scene/layers.h"
#include "player/damage/damage_dealer.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Vantor {

class LightEffect;

/// Burns whatever stands in its trigger, on an entity's behalf, and then dies down.
class Fire : public DamageDealerObject {
public:
    static void Describe(engine::Type<Fire>& type);

    void ActivateDamage(engine::Ref<Entity> source) override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

private:
    struct Target {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<IDamageable> damageable;  ///< May be empty.
    };

    engine::Routine Burn();
    engine::Routine DealDamageInTicks();
    void DamageTargets();

    engine::Ref<LightEffect> m_LightEffect;
    engine::Ref<engine::ParticleSystem> m_FireParticles;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::LayerMask m_LayerMask;
    float m_Lifetime = 5;  ///< Seconds at full strength.
    float m_TickDuration = 0.25f;
    float m_DamagePerTick = 10;
    float m_StopDuration = 1;  ///< Seconds of dying down.

    std::vector<Target> m_AffectedDamageables;
    engine::Ref<Entity> m_DamageDealer;
    bool m_CanDamage = true;
    float m_DamageMod = 1;
};

}  // namespace Vantor
