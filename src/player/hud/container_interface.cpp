/*
 * Links a row of slot views to an item container, slot by slot. On attachment a player's row finds
 * its container by name in the player's storage; any other row waits for a call to
 * AttachToContainer.
 */
#include "player/hud/container_interface.h"

#include "player/items/inventory.h"

namespace Vantor::UserInterface {

void UI_ItemContainerInterface::Describe(engine::Type<UI_ItemContainerInterface>& type) {
    type.Base<UI_ContainerInterface>()
        .Field<&UI_ItemContainerInterface::m_IsPlayerContainer>("m_IsPlayerContainer")
        .Field<&UI_ItemContainerInterface::m_ContainerName>("m_ContainerName")
        .Operation<&UI_ItemContainerInterface::DetachFromContainer>("DetachFromContainer");
}

void UI_ItemContainerInterface::OnAttachment() {
    if (!m_IsPlayerContainer) return;
    if (const auto container = PlayerStorage()->GetContainerWithName(m_ContainerName)) AttachToContainer(*container);
}

engine::Ref<Items::ItemContainer> UI_ItemContainerInterface::ItemContainer() const {
    if (!m_ItemContainer) engine::LogError("There's no item container linked. Can't retrieve any!");
    return m_ItemContainer;
}

void UI_ItemContainerInterface::AttachToContainer(Items::ItemContainer& container) {
    // Makes one view for each container slot, so index i means the same on both sides. If no slots
    // can be made, the previous link stays as it was.
    if (!GenerateSlots(container.Count())) return;
    m_ItemContainer = container;
    for (int i = 0; i < container.Count(); ++i) SlotInterfaces()[i]->LinkToSlot(container[i]);
}

void UI_ItemContainerInterface::DetachFromContainer() {
    for (const engine::Ref<UI_ItemSlotInterface>& slot : SlotInterfaces()) slot->UnlinkFromSlot();
}

}  // namespace Vantor::UserInterface
