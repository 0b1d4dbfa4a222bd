#pragma once
#include "foundation/framework/value.h"
#include "player/items/item.h"

namespace Vantor::Items {

enum class SlotChangeType { ItemChanged, StackChanged, PropertyChanged };

enum class ItemContainerFlags { None = 0, Storage = 1, Holster = 2, External = 4, Everything = -1 };

constexpr ItemContainerFlags operator|(ItemContainerFlags a, ItemContainerFlags b) {
    return static_cast<ItemContainerFlags>(static_cast<int>(a) | static_cast<int>(b));
}

class ItemSlot : public engine::Tracked {
public:
    ItemSlot() = default;
    ItemSlot(const ItemSlot&) = delete;
    ItemSlot& operator=(const ItemSlot&) = delete;

    const ItemPtr& Item() const { return m_Item; }
    bool HasItem() const { return m_Item != nullptr; }
    void SetItem(ItemPtr item);

    /// These return the number of units that fitted, or were there to take.
    int AddToStack(int amount);
    int RemoveFromStack(int amount);

    Message<ItemSlot&, SlotChangeType> Changed;

private:
    void OnPropertyChanged() { Changed.Send(*this, SlotChangeType::PropertyChanged); }
    void OnStackChanged() { Changed.Send(*this, SlotChangeType::StackChanged); }

    ItemPtr m_Item;
};

/// A fixed row of slots. What takes an amount returns the number of units it really moved.
class ItemContainer : public engine::Tracked {
public:
    ItemContainer(std::string name, int size, engine::Ref<engine::SceneObject> transform, ItemContainerFlags flag,
                  bool oneStackPerItem = false, std::vector<std::string> validCategories = {},
                  std::vector<std::string> requiredProperties = {});

    const std::string& Name() const { return m_Name; }
    ItemContainerFlags Flag() const { return m_Flag; }
    /// Whether every bit of its flag is among those requested.
    bool Matches(ItemContainerFlags request) const { return (request | m_Flag) == request; }
    engine::Ref<engine::SceneObject> Transform() const { return m_Transform; }

    int Count() const { return static_cast<int>(m_Slots.size()); }
    std::span<ItemSlot> Slots() { return m_Slots; }
    /// Throws when out of range.
    ItemSlot& operator[](int index) { return m_Slots.at(index); }
    auto begin() { return m_Slots.begin(); }
    auto end() { return m_Slots.end(); }

    bool AllowsItem(const ItemInfo& info) const;
    bool AllowsItem(const Item& item) const { return AllowsItem(item.Info()); }

    int AddItem(const ItemInfo* info, int amount, CustomProperties customProperties = {});
    int AddItem(std::string_view name, int amount, CustomProperties customProperties = {});
    int AddItem(int id, int amount, CustomProperties customProperties = {});
    /// An unstackable item moves in itself. Of a stackable one as many units as fit are copied in.
    bool AddItem(const ItemPtr& item);
    /// Moves the item of another container's slot here; when full, it trades for that of slot 0.
    bool AddOrSwap(ItemContainer& slotParent, ItemSlot& slot);

    bool RemoveItem(const ItemPtr& item);
    int RemoveItem(int id, int amount);
    int RemoveItem(std::string_view name, int amount);

    int GetItemCount(int id) const;
    int GetItemCount(std::string_view name) const;
    bool ContainsItem(const ItemPtr& item) const { return GetPositionOfItem(item) >= 0; }
    /// -1 when it isn't here.
    int GetPositionOfItem(const ItemPtr& item) const;

    Value<int> SelectedSlot;  ///< Always the index of a slot.
    Message<ItemSlot&> Changed;

private:
    ItemSlot* FirstEmptySlot();
    ItemSlot* FirstSlotOf(int id);

    engine::Ref<engine::SceneObject> m_Transform;
    std::string m_Name;
    ItemContainerFlags m_Flag;
    std::vector<ItemSlot> m_Slots;
    bool m_OneStackPerItem;
    std::vector<std::string> m_ValidCategories;  ///< Empty for all.
    std::vector<std::string> m_RequiredProperties;
};

/// A recipe for a container.
class ContainerGenerator {
public:
    static void Describe(engine::Type<ContainerGenerator>& type);

    const std::string& Name() const { return m_Name; }
    int Size() const { return m_Size; }
    std::unique_ptr<ItemContainer> GenerateContainer(engine::Ref<engine::SceneObject> parent) const;

private:
    std::string m_Name;
    ItemContainerFlags m_Flag = ItemContainerFlags::None;
    int m_Size = 1;
    bool m_OneStackPerItem = false;
    std::vector<std::string> m_ValidCategories;
    std::vector<std::string> m_RequiredProperties;
};

}  // namespace Vantor::Items
