#pragma once
#include "player/hud/ui_manager.h"
#include "player/items/item_pickup.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Vantor::UserInterface {

/// Says what using the object in view would do; for a weapon, shows the swap on offer.
class UI_PlayerInteraction : public UserInterfaceBehaviour {
public:
    static void Describe(engine::Type<UI_PlayerInteraction>& type);

    void OnPostAttachment() override;

private:
    void ShowTarget();
    bool IsSwappable(engine::Ref<ItemPickup> pickup) const;
    void ShowText(const std::string& text);
    void ShowProgress(float secondsHeld);

    engine::Ref<engine::Animator> m_GenericInteractionAnimator;
    engine::Ref<engine::Text> m_GenericText;
    std::string m_HolsterContainerName = "Holster";
    engine::Ref<engine::Animator> m_EquipmentInteractionAnimator;
    engine::Ref<engine::Image> m_SwapIcon, m_EquippedItemImg, m_GroundItemImg;

    engine::Ref<Items::ItemContainer> m_HolsterContainer;
    engine::Ref<InteractiveObject> m_Target;
};

}  // namespace Vantor::UserInterface
