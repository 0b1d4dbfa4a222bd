#pragma once
#include "foundation/framework/entity.h"

namespace Vantor {

/// The share of each kind of damage that is cancelled, 0 to 1. Explosions and fire never are.
class DamageResistance {
public:
    static void Describe(engine::Type<DamageResistance>& type);

    float GetDamageResistance(const DamageInfo& damage) const;

private:
    float m_GenericResistance = 0;
    float m_CutResistance = 0;
    float m_HitResistance = 0;
    float m_StabResistance = 0;
    float m_BulletResistance = 0;
};

/// A stat's first value and its regeneration.
class GenericStatData {
public:
    static void Describe(engine::Type<GenericStatData>& type);

    float InitialValue() const { return m_InitialValue; }
    bool CanRegenerate() const { return m_RegenEnabled && !IsPaused(); }
    bool IsPaused() const { return engine::Time::Now() < m_NextRegenTime; }
    float RegenDelta() const { return m_RegenSpeed * engine::Time::Delta(); }
    void Pause() { m_NextRegenTime = engine::Time::Now() + m_RegenPause; }

private:
    float m_InitialValue = 1;
    bool m_RegenEnabled = false;
    float m_RegenPause = 2;   ///< Seconds.
    float m_RegenSpeed = 10;  ///< Points a second.
    float m_NextRegenTime = 0;
};

/// The approver of its entity's health changes.
class GenericVitals : public EntityComponent {
public:
    static void Describe(engine::Type<GenericVitals>& type);

    void Wake() override;
    void Frame() override;

    virtual bool Try_ChangeHealth(const DamageInfo& change);
    void SetOriginalMaxHealth();

private:
    GenericStatData m_HealthStat;
    DamageResistance m_DamageResistance;
};

/// Adds fall damage.
class EntityVitals : public GenericVitals {
public:
    struct FallImpactModule {
        static void Describe(engine::Type<FallImpactModule>& type);

        bool Enabled = false;
        float MinFallSpeed = 12;
        float FatalFallSpeed = 30;
    };

    static void Describe(engine::Type<EntityVitals>& type);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFallImpact(float speed);

    FallImpactModule m_FallDamage;
};

/// Turns health 0 into the entity's death.
class EntityDeath : public EntityComponent {
public:
    static void Describe(engine::Type<EntityDeath>& type);

    void OnEnabled() override;
    void OnDisabled() override;

    engine::Event<> onDeath;

private:
    void OnHealthChanged(float health);
};

}  // namespace Vantor
