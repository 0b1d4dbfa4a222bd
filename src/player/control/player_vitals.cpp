/*
 * Keeps the player's stamina beside the inherited vitals: running drains it, a jump takes a fixed
 * amount, and it refills after a pause. Changes go through the Player's Stamina value, whose
 * listener restarts the pause on each loss.
 */
#include "player/control/player_vitals.h"

namespace Vantor {

void StaminaSettings::Describe(engine::Type<StaminaSettings>& type) {
    type.Field<&StaminaSettings::InitialValue>("InitialValue")
        .Field<&StaminaSettings::DepletionSpeed>("DepletionSpeed")
        .Field<&StaminaSettings::JumpStaminaTake>("JumpStaminaTake")
        .Field<&StaminaSettings::RegenPause>("RegenPause")
        .Field<&StaminaSettings::RegenSpeed>("RegenSpeed");
}

void PlayerVitals::Describe(engine::Type<PlayerVitals>& type) {
    type.Base<EntityVitals>().Field<&PlayerVitals::m_StaminaStat>("m_StaminaStat");
}

void PlayerVitals::Wake() {
    EntityVitals::Wake();
    m_Player = Object().GetInParents<Player>();
    // Set before the listener is added, so the initial value cannot start a pause.
    m_Player->Stamina.Set(m_StaminaStat.InitialValue);
    m_Player->Stamina.AddChangeListener(this, &PlayerVitals::OnStaminaChanged);
    m_Player->Jump.AddStartListener(this, [this] { AddStamina(-m_StaminaStat.JumpStaminaTake); });
}

void PlayerVitals::Frame() {
    EntityVitals::Frame();
    if (m_Player->Run.Active()) {
        // At 12 points a second, 15 points last 1.25 seconds.
        AddStamina(-m_StaminaStat.DepletionSpeed * engine::Time::Delta());
    } else if (engine::Time::Now() > m_NextAllowedStaminaRegen) {
        AddStamina(m_StaminaStat.RegenSpeed * engine::Time::Delta());
    }
}

void PlayerVitals::AddStamina(float amount) {
    // The lower bound gives the exact 0 at which PlayerMovement ends a run.
    m_Player->Stamina.Set(engine::Clamp(m_Player->Stamina.Get() + amount, 0.0f, Player::kFullStamina));
}

void PlayerVitals::OnStaminaChanged(float stamina) {
    if (stamina < m_Player->Stamina.GetPreviousValue())
        m_NextAllowedStaminaRegen = engine::Time::Now() + m_StaminaStat.RegenPause;
}

}  // namespace Vantor
