#pragma once
#include "foundation/framework/entity.h"
#include "player/items/item_container.h"

namespace Vantor {

/// An entity's named containers. What takes an amount returns the number of units it really moved.
class Inventory : public EntityComponent {
public:
    using Flags = Items::ItemContainerFlags;

    static void Describe(engine::Type<Inventory>& type);

    void Wake() override;

    /// Those made from the recipes, then those added since. Made on first use.
    const std::vector<engine::Ref<Items::ItemContainer>>& Containers();
    const std::vector<Items::ContainerGenerator>& StartupContainers() const { return m_InitialContainers; }
    std::vector<std::string> GetAllContainerNames() const;

    engine::Ref<Items::ItemContainer> GetContainerWithName(std::string_view name);
    engine::Ref<Items::ItemContainer> GetContainerWithFlags(Flags flags);
    bool HasContainerWithFlags(Flags flags) { return static_cast<bool>(GetContainerWithFlags(flags)); }
    /// Lists somebody else's container, or takes it off the list.
    void AddContainer(Items::ItemContainer& container, bool add);

    bool AddItem(const Items::ItemPtr& item, Flags flags);
    /// These two use only the first matching container.
    int AddItem(std::string_view name, int amount, Flags flags);
    int AddItem(int id, int amount, Flags flags);

    bool RemoveItem(const Items::ItemPtr& item);
    int RemoveItemsWithID(int id, int amount, Flags flags);
    int RemoveItemsWithName(std::string_view name, int amount, Flags flags);

    int GetItemCount(int id);
    int GetItemCount(std::string_view name);
    /// Among the containers made from the recipes.
    engine::Ref<Items::ItemSlot> GetItemSlot(const Items::ItemPtr& item);

    Message<> ContainerChanged;

private:
    void Follow(Items::ItemContainer& container);
    void OnContainerChanged() { ContainerChanged.Send(); }

    std::vector<Items::ContainerGenerator> m_InitialContainers;
    std::vector<std::unique_ptr<Items::ItemContainer>> m_SavableContainers;
    std::vector<engine::Ref<Items::ItemContainer>> m_AllContainers;
};

}  // namespace Vantor
