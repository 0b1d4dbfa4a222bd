#pragma once
#include "engine/core/curve.h"
#include "player/hud/ui_manager.h"

namespace engine {
class Image;
}

namespace Vantor::UserInterface {

/// The bars of the player's health and stamina.
class UI_PlayerVitals : public UserInterfaceBehaviour {
public:
    /// One bar for a value from 0 to 100. A second bar behind it lingers after a heavy loss.
    class PlayerStatHUD : public engine::Tracked {
    public:
        static void Describe(engine::Type<PlayerStatHUD>& type);

        void Attach(Value<float>& stat);
        void Animate();

    private:
        void Show(float previous, float value);

        engine::Ref<engine::Image> m_StatBar, m_StatBarBG;
        engine::Gradient m_StatColorOverTime;  ///< Over the fill.
        bool m_FastChangeBarEnabled = false;
        float m_FastChangeThreshold = 15;
        float m_FastChangeBarStay = 1;      ///< Seconds.
        float m_FastChangeBarSpeed = 0.1f;  ///< Points a frame.
        engine::Ref<engine::Image> m_FastChangeBar;
        bool m_AnimateStatBarBG = false;
        float m_StatBGAnimSpeed = 0.1f;  ///< Per cent of its cycle a frame.
        engine::Gradient m_StatBGColorOverTime;

        float m_CurrentAnimStatus = 0;
        float m_NextTimeRestoreFastChangeBar = 0;
    };

    static void Describe(engine::Type<UI_PlayerVitals>& type);

    void OnPostAttachment() override;
    void Frame() override;

private:
    PlayerStatHUD m_HealthHUD, m_StaminaHUD;
};

}  // namespace Vantor::UserInterface
