#pragma once
#include "player/hud/ui_manager.h"
#include "player/items/item_container.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Vantor::UserInterface {

/// Counts the player's healing items, and suggests one when health is low.
class UI_HealsInfo : public UserInterfaceBehaviour {
public:
    static void Describe(engine::Type<UI_HealsInfo>& type);

    void OnPostAttachment() override;

private:
    void ShowCount();
    void ShowPrompt(float health);

    engine::Ref<engine::Text> m_HealsAmountText;
    std::string m_HealsContainerName = "Heals Pouch";
    float m_LowHealthThreshold = 0;
    engine::Ref<engine::CanvasGroup> m_HealCanvas;

    engine::Ref<Items::ItemContainer> m_HealsContainer;
};

}  // namespace Vantor::UserInterface
