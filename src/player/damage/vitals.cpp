/*
 * Decides how an entity's health changes, from damage through to death. Requests go through the
 * entity's ChangeHealth, for which GenericVitals installs Try_ChangeHealth as the handler; it
 * applies resistance, clamps the result and writes Health. Regeneration and fall impacts send
 * their changes by the same route. EntityDeath listens to Health and announces the death when it
 * reaches 0.
 */
#include "player/damage/vitals.h"

#include "engine/core/log.h"

namespace Vantor {

void DamageResistance::Describe(engine::Type<DamageResistance>& type) {
    type.Field<&DamageResistance::m_GenericResistance>("m_GenericResistance")
        .Field<&DamageResistance::m_CutResistance>("m_CutResistance")
        .Field<&DamageResistance::m_HitResistance>("m_HitResistance")
        .Field<&DamageResistance::m_StabResistance>("m_StabResistance")
        .Field<&DamageResistance::m_BulletResistance>("m_BulletResistance");
}

float DamageResistance::GetDamageResistance(const DamageInfo& damage) const {
    switch (damage.DamageType) {
        case DamageType::Generic:
            return m_GenericResistance;
        case DamageType::Cut:
            return m_CutResistance;
        case DamageType::Hit:
            return m_HitResistance;
        case DamageType::Stab:
            return m_StabResistance;
        case DamageType::Bullet:
            return m_BulletResistance;
        default:
            // Other kinds of damage have no field to read and so arrive in full.
            return 0;
    }
}

void GenericStatData::Describe(engine::Type<GenericStatData>& type) {
    type.Field<&GenericStatData::m_InitialValue>("m_InitialValue")
        .Field<&GenericStatData::m_RegenEnabled>("m_RegenEnabled")
        .Field<&GenericStatData::m_RegenPause>("m_RegenPause")
        .Field<&GenericStatData::m_RegenSpeed>("m_RegenSpeed");
}

void GenericVitals::Describe(engine::Type<GenericVitals>& type) {
    type.Field<&GenericVitals::m_HealthStat>("m_HealthStat")
        .Field<&GenericVitals::m_DamageResistance>("m_DamageResistance")
        .Operation<&GenericVitals::SetOriginalMaxHealth>("SetOriginalMaxHealth");
}

void GenericVitals::Wake() {
    Entity()->ChangeHealth.SetTryer(this, &GenericVitals::Try_ChangeHealth);
    SetOriginalMaxHealth();
}

void GenericVitals::Frame() {
    if (!m_HealthStat.CanRegenerate()) return;
    const float health = Entity()->Health.Get();
    // Health 0 is left out so that the dead don't regenerate. At 10 points a second, a frame of
    // 0.02 seconds asks for 0.2 points.
    if (health > 0 && health < Entity::kFullHealth) Entity()->ChangeHealth.Try({.Delta = m_HealthStat.RegenDelta()});
}

bool GenericVitals::Try_ChangeHealth(const DamageInfo& change) {
    Value<float>& health = Entity()->Health;
    engine::Log("{}", health.Get());
    // Nothing that comes through here can raise health from 0; that takes a direct write, as in
    // SetOriginalMaxHealth.
    if (health.Get() == 0 || (change.Delta > 0 && health.Get() == Entity::kFullHealth)) return false;

    float delta = change.Delta;
    // Only losses are reduced: with a resistance of 0.25, a delta of -40 becomes -30.
    if (delta < 0) delta *= 1 - m_DamageResistance.GetDamageResistance(change);
    health.Set(engine::Clamp(health.Get() + delta, 0.0f, Entity::kFullHealth));
    // Each loss restarts the whole pause. A hit cancelled by a resistance of 1 leaves no negative
    // delta, so it doesn't pause regeneration, yet it still counts as accepted.
    if (delta < 0) m_HealthStat.Pause();
    return true;
}

// Writes the current health directly, past the checks and resistance of Try_ChangeHealth.
void GenericVitals::SetOriginalMaxHealth() { Entity()->Health.Set(m_HealthStat.InitialValue()); }

void EntityVitals::FallImpactModule::Describe(engine::Type<FallImpactModule>& type) {
    type.Field<&FallImpactModule::Enabled>("Enabled")
        .Field<&FallImpactModule::MinFallSpeed>("MinFallSpeed")
        .Field<&FallImpactModule::FatalFallSpeed>("FatalFallSpeed");
}

void EntityVitals::Describe(engine::Type<EntityVitals>& type) {
    type.Base<GenericVitals>().Field<&EntityVitals::m_FallDamage>("m_FallDamage");
}

void EntityVitals::OnEnabled() { Entity()->FallImpact.AddListener(this, &EntityVitals::OnFallImpact); }

void EntityVitals::OnDisabled() {
    if (Entity()) Entity()->FallImpact.RemoveListener(this, &EntityVitals::OnFallImpact);
}

void EntityVitals::OnFallImpact(float speed) {
    if (!m_FallDamage.Enabled || speed < m_FallDamage.MinFallSpeed) return;
    // The loss grows in proportion to speed. With the default limits, a fall at 12 asks for 12/30,
    // or 40%, of full health, and one at 30 for all of it.
    Entity()->ChangeHealth.Try({.Delta = -Entity::kFullHealth * speed / m_FallDamage.FatalFallSpeed});
}

void EntityDeath::Describe(engine::Type<EntityDeath>& type) { type.Field<&EntityDeath::onDeath>("onDeath"); }

void EntityDeath::OnEnabled() { Entity()->Health.AddChangeListener(this, &EntityDeath::OnHealthChanged); }

void EntityDeath::OnDisabled() {
    if (Entity()) Entity()->Health.RemoveChangeListener(this, &EntityDeath::OnHealthChanged);
}

void EntityDeath::OnHealthChanged(float health) {
    // An exact comparison works because the clamp in Try_ChangeHealth yields exactly 0 for any
    // overshoot.
    if (health != 0) return;
    Entity()->Death.Send();
    onDeath.Raise();
}

}  // namespace Vantor
