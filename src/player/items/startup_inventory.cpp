/*
 * Puts the configured starting items into the named containers of the inventory on the same
 * object, letting each generator choose a kind and a count.
 */
#include "player/items/startup_inventory.h"

#include "player/items/inventory.h"

namespace Vantor::Items {

void StartupInventory::ItemContainerStartupItems::Describe(engine::Type<ItemContainerStartupItems>& type) {
    type.Field<&ItemContainerStartupItems::Name>("Name").Field<&ItemContainerStartupItems::StartupItems>(
        "StartupItems");
}

void StartupInventory::Describe(engine::Type<StartupInventory>& type) {
    type.Field<&StartupInventory::m_ItemContainersStartupItems>("m_ItemContainersStartupItems");
}

void StartupInventory::OnEntityStart() {
    const engine::Ref<Inventory> inventory = Object().Get<Inventory>();
    if (!inventory) return;
    for (const ItemContainerStartupItems& entry : m_ItemContainersStartupItems) {
        const engine::Ref<ItemContainer> container = inventory->GetContainerWithName(entry.Name);
        // An unknown container name skips only its own entry; the remaining ones are still filled.
        if (!container) continue;
        for (const ItemGenerator& recipe : entry.StartupItems) {
            // A generator that finds no kind adds nothing, and no count is drawn for it.
            if (const ItemInfo* kind = recipe.ChooseKind()) container->AddItem(kind, recipe.GetRandomCount());
        }
    }
}

}  // namespace Vantor::Items
