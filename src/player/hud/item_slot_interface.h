#pragma once
#include "player/hud/slot.h"
#include "player/items/item_container.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vantor::UserInterface {

class UI_ItemContainerInterface;

/// Shows one slot of a container: its item's icon and the size of the stack.
class UI_ItemSlotInterface : public UI_Slot {
public:
    static void Describe(engine::Type<UI_ItemSlotInterface>& type);

    void Wake() override;

    /// The row that it is part of, if any.
    engine::Ref<UI_ItemContainerInterface> Parent() const;
    /// An error when it isn't linked.
    engine::Ref<Items::ItemSlot> ItemSlot() const;
    Items::ItemPtr Item() const { return m_ItemSlot ? m_ItemSlot->Item() : nullptr; }
    bool HasItem() const { return Item() != nullptr; }

    void LinkToSlot(Items::ItemSlot& itemSlot);
    void UnlinkFromSlot();
    virtual void DoRefresh();

    /// A copy that only shows `item`, to follow a drag.
    engine::RectTransform& GetItemUI(const Items::Item& item, float alpha) const;

private:
    void Show(const Items::Item* item);

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Stack;
    engine::Color m_NormalStackColor = engine::Color::Grey();
    engine::Color m_HighlightStackColor = engine::Color::Black();

    engine::Ref<Items::ItemSlot> m_ItemSlot;
};

}  // namespace Vantor::UserInterface
