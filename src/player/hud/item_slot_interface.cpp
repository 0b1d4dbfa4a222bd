/*
 * Linking to a container slot subscribes to its changes, and each change redraws the icon and
 * count and then sends Refresh. The stored slot reference doubles as the record of that
 * subscription, so linking and unlinking keep the two in step.
 */
#include "player/hud/item_slot_interface.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/hud/container_interface.h"

namespace Vantor::UserInterface {

void UI_ItemSlotInterface::Describe(engine::Type<UI_ItemSlotInterface>& type) {
    type.Base<UI_Slot>()
        .Field<&UI_ItemSlotInterface::m_Icon>("m_Icon")
        .Required()
        .Field<&UI_ItemSlotInterface::m_Stack>("m_Stack")
        .Field<&UI_ItemSlotInterface::m_NormalStackColor>("m_NormalStackColor")
        .Field<&UI_ItemSlotInterface::m_HighlightStackColor>("m_HighlightStackColor");
}

void UI_ItemSlotInterface::Wake() {
    StateChanged.AddListener(this, [this](State state) {
        if (m_Stack) m_Stack->SetColor(state == State::Normal ? m_NormalStackColor : m_HighlightStackColor);
    });
}

engine::Ref<UI_ItemContainerInterface> UI_ItemSlotInterface::Parent() const {
    return Object().GetInParents<UI_ItemContainerInterface>();
}

engine::Ref<Items::ItemSlot> UI_ItemSlotInterface::ItemSlot() const {
    // The error is logged but null is still returned, so a caller has to be ready for it.
    if (!m_ItemSlot) engine::LogError("No item slot is linked to this interface.");
    return m_ItemSlot;
}

void UI_ItemSlotInterface::LinkToSlot(Items::ItemSlot& itemSlot) {
    // Dropping the old link first keeps one subscription at a time, also when the same slot is
    // linked again.
    UnlinkFromSlot();
    m_ItemSlot = itemSlot;
    itemSlot.Changed.AddListener(this, &UI_ItemSlotInterface::DoRefresh);
    DoRefresh();
}

void UI_ItemSlotInterface::UnlinkFromSlot() {
    // The listener goes first, because the reference cleared next is the way to reach the old
    // slot.
    if (m_ItemSlot) m_ItemSlot->Changed.RemoveListener(this, &UI_ItemSlotInterface::DoRefresh);
    m_ItemSlot = nullptr;
}

void UI_ItemSlotInterface::DoRefresh() {
    // The graphics are updated before the event goes out, so its listeners find them current.
    Show(Item().get());
    Refresh.Send(*this);
}

void UI_ItemSlotInterface::Show(const Items::Item* item) {
    m_Icon->SetEnabled(item != nullptr);
    if (item) m_Icon->SetSprite(item->Info().Icon());
    if (!m_Stack) return;
    const int count = item ? item->CurrentStackSize() : 0;
    // A count is shown from 2 up: a stack of 5 reads "x5", while a single item or an empty slot
    // shows no number.
    m_Stack->SetEnabled(count > 1);
    m_Stack->SetText(fmt::format("x{}", count));
}

// The item is passed in, so it need not be the one in this slot. No reference to the copy is kept
// here; removing it falls to the caller.
engine::RectTransform& UI_ItemSlotInterface::GetItemUI(const Items::Item& item, float alpha) const {
    engine::SceneObject& copy = Object().Clone();
    UI_ItemSlotInterface& slot = *copy.Get<UI_ItemSlotInterface>();
    // The copy is there to be looked at, so its slot behaviour and its background graphic are
    // switched off before the item is drawn.
    slot.SetEnabled(false);
    if (slot.Graphic()) slot.Graphic()->SetEnabled(false);
    slot.Show(&item);

    engine::CanvasGroup& group = engine::CanvasGroup::Of(copy);
    group.SetAlpha(alpha);
    group.SetInteractable(false);
    return engine::RectTransform::Of(copy);
}

}  // namespace Vantor::UserInterface
