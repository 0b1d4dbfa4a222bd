#pragma once
#include "player/hud/ui_manager.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Vantor::UserInterface {

/// Fades a part of the HUD out while the player is dead.
class UI_PlayerDeath : public UserInterfaceBehaviour {
public:
    static void Describe(engine::Type<UI_PlayerDeath>& type);

    void OnPostAttachment() override;

private:
    void StartFade(float alpha);
    engine::Routine Fade(float alpha);

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_FadeSpeed = 1;
};

/// Covers the screen at first and while the player is dead. Each fade speeds up as it goes.
class UI_ScreenFader : public engine::Component {
public:
    static void Describe(engine::Type<UI_ScreenFader>& type);

    void Start() override;

private:
    void StartFade(float alpha, float pause);
    engine::Routine Fade(float alpha, float pause);

    engine::Ref<engine::Image> m_Image;
    float m_FadeSpeed = 0.3f;  ///< Alpha a second, at first.
    float m_FadePause = 1;     ///< Seconds before it clears.
};

}  // namespace Vantor::UserInterface
