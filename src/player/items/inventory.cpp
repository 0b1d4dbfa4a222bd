/*
 * Gathers an entity's containers in one list and carries out item moves and counts by walking it.
 * Containers() is the way in for adding, removing and counting: it builds what the recipes still
 * owe, drops empty references and hands back the list. m_SavableContainers owns the containers
 * built from recipes, while m_AllContainers only refers to those and to borrowed ones. A change in
 * a followed container is passed on as ContainerChanged.
 */
#include "player/items/inventory.h"

#include "engine/core/log.h"
#include "player/items/item_database.h"

namespace Vantor {

using Items::ItemContainer;

void Inventory::Describe(engine::Type<Inventory>& type) {
    type.Field<&Inventory::m_InitialContainers>("m_InitialContainers");
}

void Inventory::Wake() {
    if (Items::ItemDatabase::AssetExists()) {
        // Called for its effect of building the containers. If something has asked for them
        // already, nothing is built twice.
        Containers();
    } else {
        engine::LogError("No ItemDatabase found, this storage component will be disabled!");
        SetEnabled(false);
    }
}

const std::vector<engine::Ref<ItemContainer>>& Inventory::Containers() {
    // The number built so far is also the index of the next recipe: with three recipes and one
    // container built, recipe 1 comes next, and the loop ends at three.
    while (m_SavableContainers.size() < m_InitialContainers.size()) {
        const Items::ContainerGenerator& recipe = m_InitialContainers[m_SavableContainers.size()];
        Follow(*m_SavableContainers.emplace_back(recipe.GenerateContainer(Object())));
    }
    // The loops over this list dereference its entries unchecked, so empty references have to go
    // first. Callers get the live list and must not add or remove containers while walking it.
    std::erase(m_AllContainers, engine::Ref<ItemContainer>());
    return m_AllContainers;
}

void Inventory::Follow(ItemContainer& container) {
    m_AllContainers.push_back(container);
    container.Changed.AddListener(this, &Inventory::OnContainerChanged);
}

void Inventory::AddContainer(ItemContainer& container, bool add) {
    const engine::Ref<ItemContainer> entry = container;
    // Checked first so that adding twice makes neither a second entry nor a second listener. Going
    // through Containers() also puts the recipes' containers ahead of any borrowed one.
    const bool listed = std::ranges::count(Containers(), entry) > 0;
    if (add && !listed) Follow(container);
    if (!add && listed) {
        // Only the reference goes. A container built from a recipe stays owned by
        // m_SavableContainers and is not built again.
        std::erase(m_AllContainers, entry);
        container.Changed.RemoveListener(this, &Inventory::OnContainerChanged);
    }
}

std::vector<std::string> Inventory::GetAllContainerNames() const {
    std::vector<std::string> names;
    for (const Items::ContainerGenerator& recipe : m_InitialContainers) names.push_back(recipe.Name());
    return names;
}

engine::Ref<ItemContainer> Inventory::GetContainerWithName(std::string_view name) {
    for (const engine::Ref<ItemContainer>& container : Containers()) {
        if (container->Name() == name) return container;
    }
    return nullptr;
}

engine::Ref<ItemContainer> Inventory::GetContainerWithFlags(Flags flags) {
    for (const engine::Ref<ItemContainer>& container : Containers()) {
        if (container->Matches(flags)) return container;
    }
    return nullptr;
}

bool Inventory::AddItem(const Items::ItemPtr& item, Flags flags) {
    // Stops at the first matching container that accepts the item, so it cannot end up in two.
    return std::ranges::any_of(Containers(), [&](const engine::Ref<ItemContainer>& container) {
        return container->Matches(flags) && container->AddItem(item);
    });
}

int Inventory::AddItem(std::string_view name, int amount, Flags flags) {
    const engine::Ref<ItemContainer> container = GetContainerWithFlags(flags);
    return container ? container->AddItem(name, amount) : 0;
}

int Inventory::AddItem(int id, int amount, Flags flags) {
    const engine::Ref<ItemContainer> container = GetContainerWithFlags(flags);
    return container ? container->AddItem(id, amount) : 0;
}

bool Inventory::RemoveItem(const Items::ItemPtr& item) {
    return std::ranges::any_of(
        Containers(), [&](const engine::Ref<ItemContainer>& container) { return container->RemoveItem(item); });
}

int Inventory::RemoveItemsWithID(int id, int amount, Flags flags) {
    int removed = 0;
    for (const engine::Ref<ItemContainer>& container : Containers()) {
        // Each container is asked only for what is still owed: of 10 wanted, if the first gives 4,
        // the next is asked for 6.
        if (container->Matches(flags)) removed += container->RemoveItem(id, amount - removed);
    }
    return removed;
}

int Inventory::RemoveItemsWithName(std::string_view name, int amount, Flags flags) {
    const Items::ItemInfo* info = Items::ItemDatabase::GetItemByName(name);
    return info ? RemoveItemsWithID(info->Id(), amount, flags) : 0;
}

int Inventory::GetItemCount(int id) {
    int count = 0;
    for (const engine::Ref<ItemContainer>& container : Containers()) count += container->GetItemCount(id);
    return count;
}

int Inventory::GetItemCount(std::string_view name) {
    const Items::ItemInfo* info = Items::ItemDatabase::GetItemByName(name);
    return info ? GetItemCount(info->Id()) : 0;
}

engine::Ref<Items::ItemSlot> Inventory::GetItemSlot(const Items::ItemPtr& item) {
    // Walks the owned containers directly, so an item in a borrowed one gives null.
    for (const std::unique_ptr<ItemContainer>& container : m_SavableContainers) {
        const int position = container->GetPositionOfItem(item);
        if (position >= 0) return (*container)[position];
    }
    return nullptr;
}

}  // namespace Vantor
