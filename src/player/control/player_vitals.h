#pragma once
#include "player/control/player.h"
#include "player/damage/vitals.h"

namespace Vantor {

struct StaminaSettings {
    static void Describe(engine::Type<StaminaSettings>& type);

    float InitialValue = Player::kFullStamina;
    float DepletionSpeed = 12;  ///< Points a second, while running.
    float JumpStaminaTake = 10;
    float RegenPause = 3;   ///< Seconds after any loss.
    float RegenSpeed = 25;  ///< Points a second.
};

/// Adds stamina to the player's health.
class PlayerVitals : public EntityVitals {
public:
    static void Describe(engine::Type<PlayerVitals>& type);

    void Wake() override;
    void Frame() override;

private:
    void AddStamina(float amount);
    void OnStaminaChanged(float stamina);

    StaminaSettings m_StaminaStat;

    float m_NextAllowedStaminaRegen = 0;
    engine::Ref<Player> m_Player;
};

}  // namespace Vantor
