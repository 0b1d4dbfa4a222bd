#pragma once
#include "engine/ui/rect_transform.h"
#include "player/hud/ui_manager.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace Vantor::UserInterface {

class UI_ItemContainerInterface;

/// Numbers the slots of a row, frames the selected one, and fades out when left alone.
class UI_Hotbar : public UserInterfaceBehaviour {
public:
    static void Describe(engine::Type<UI_Hotbar>& type);

    void Start() override;
    void AfterFrame() override;

    void SelectSlot(int slotIndex);

private:
    void NumberSlots();

    engine::Ref<UI_ItemContainerInterface> m_ContainerInterface;
    bool m_FadeHotbarWhenNotUsed = false;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_HotbarFadeSpeed = 0.05f;  ///< Alpha a frame.
    float m_HotbarStayAmount = 3;     ///< Seconds.
    engine::Color m_FrameColor = {0, 1, 1};
    engine::Ref<engine::Sprite> m_FrameSprite;
    bool m_EnableCustomNumbering = false;
    engine::Ref<engine::Font> m_CustomNumberingFont;
    float m_NumberFontSize = 12;
    engine::Alignment m_NumberAnchor = engine::Alignment::TopLeft;
    engine::Vec2 m_NumberOffset;
    engine::Color m_NumberColor = engine::Color::Grey();

    engine::Ref<engine::Image> m_Frame;
    float m_NextTimeDisableHotbar = 0;
};

}  // namespace Vantor::UserInterface
