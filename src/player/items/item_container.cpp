/*
 * Stores items in a fixed row of slots and reports every change of a slot's item upward. A slot
 * listens to the item it holds and sends its own message, which the container passes on as its
 * `Changed`. Additions by name or id are resolved through the item database, checked against the
 * category and property rules, then spread over the slots. Amounts are counted in units, so
 * callers compare the returned number with what they asked for to learn what was left over.
 */
#include "player/items/item_container.h"

#include "player/items/item_database.h"

namespace Vantor::Items {

namespace {

// Returns the units stored, and needs an amount of at least 1 because an empty slot first gets a
// new item of one unit. With a stack size of 3 and an amount of 5, an empty slot takes 1 + min(4,
// 2) = 3. A slot that already has this kind is only topped up, so `customProperties` goes unused
// there.
int AddToSlot(ItemSlot& slot, const ItemInfo& info, int amount, CustomProperties customProperties) {
    if (slot.HasItem()) return slot.Item()->Id() == info.Id() ? slot.AddToStack(amount) : 0;
    slot.SetItem(std::make_shared<Item>(info, 1, customProperties));
    return 1 + slot.AddToStack(amount - 1);
}

bool Holds(const ItemSlot& slot, int id) { return slot.HasItem() && slot.Item()->Id() == id; }

}  // namespace

void ItemSlot::SetItem(ItemPtr item) {
    // Setting the same item again, or null on an empty slot, sends no message.
    if (item == m_Item) return;
    // The old item may live on in another slot, so this slot must stop listening or it would
    // report changes of an item it no longer holds.
    if (m_Item) {
        m_Item->PropertyChanged.RemoveListener(this, &ItemSlot::OnPropertyChanged);
        m_Item->StackChanged.RemoveListener(this, &ItemSlot::OnStackChanged);
    }
    // After the swap the parameter owns the old item, which keeps it alive until the listeners of
    // `Changed` have run.
    m_Item.swap(item);
    if (m_Item) {
        m_Item->PropertyChanged.AddListener(this, &ItemSlot::OnPropertyChanged);
        m_Item->StackChanged.AddListener(this, &ItemSlot::OnStackChanged);
    }
    Changed.Send(*this, SlotChangeType::ItemChanged);
}

int ItemSlot::AddToStack(int amount) {
    if (!m_Item || !m_Item->Info().IsStackable()) return 0;
    // Only the free room is filled: with 7 of 10 units held, an amount of 5 adds and returns 3.
    const int added = std::min(amount, m_Item->Info().StackSize() - m_Item->CurrentStackSize());
    m_Item->SetCurrentStackSize(m_Item->CurrentStackSize() + added);
    return added;
}

int ItemSlot::RemoveFromStack(int amount) {
    if (!m_Item) return 0;
    const int count = m_Item->CurrentStackSize();
    // Taking the whole stack or more empties the slot instead of leaving an item of zero units.
    // With 4 held, a request for 6 returns 4.
    if (amount >= count) {
        SetItem(nullptr);
        return count;
    }
    m_Item->SetCurrentStackSize(count - amount);
    OnStackChanged();
    return amount;
}

ItemContainer::ItemContainer(std::string name, int size, engine::Ref<engine::SceneObject> transform,
                             ItemContainerFlags flag, bool oneStackPerItem, std::vector<std::string> validCategories,
                             std::vector<std::string> requiredProperties)
    : m_Transform(transform),
      m_Name(std::move(name)),
      m_Flag(flag),
      m_Slots(std::max(size, 0)),
      m_OneStackPerItem(oneStackPerItem),
      m_ValidCategories(std::move(validCategories)),
      m_RequiredProperties(std::move(requiredProperties)) {
    // Every selection is clamped to the row: with 5 slots, 7 becomes 4 and -1 becomes 0.
    SelectedSlot.SetFilter(this, [this](int /*previous*/, int index) { return engine::Clamp(index, 0, Count() - 1); });
    // The lambda keeps a reference to its slot, which holds only because `m_Slots` never changes
    // size after construction. The kind of change is dropped here; listeners of the container
    // learn just which slot it was.
    for (ItemSlot& slot : m_Slots) slot.Changed.AddListener(this, [this, &slot] { Changed.Send(slot); });
}

// An item passes when its category is listed, or none is, and it has a property for each required
// name. Only the names are compared, not the values.
bool ItemContainer::AllowsItem(const ItemInfo& info) const {
    if (!m_ValidCategories.empty() && std::ranges::count(m_ValidCategories, info.Category()) == 0) return false;
    return std::ranges::all_of(m_RequiredProperties, [&](const std::string& name) {
        return std::ranges::count(info.Properties(), name, &ItemPropertyInfo::Name) > 0;
    });
}

int ItemContainer::AddItem(const ItemInfo* info, int amount, CustomProperties customProperties) {
    if (!info || amount <= 0 || !AllowsItem(*info)) return 0;
    // Here a kind is confined to one slot, so what doesn't fit is not spread. With 8 of 10 units
    // held, adding 5 returns 2 even if other slots are empty.
    if (m_OneStackPerItem) {
        ItemSlot* slot = FirstSlotOf(info->Id());
        if (!slot) slot = FirstEmptySlot();
        return slot ? AddToSlot(*slot, *info, amount, customProperties) : 0;
    }
    int added = 0;
    // Slots are filled in order, so an empty slot ahead of a started stack is used first. With a
    // stack size of 10, 25 units go into three empty slots as 10, 10 and 5.
    for (ItemSlot& slot : m_Slots) {
        added += AddToSlot(slot, *info, amount - added, customProperties);
        // Without this stop, the next empty slot would be given a new item with no units left to
        // add.
        if (added == amount) break;
    }
    return added;
}

int ItemContainer::AddItem(std::string_view name, int amount, CustomProperties customProperties) {
    return AddItem(ItemDatabase::GetItemByName(name), amount, customProperties);
}

int ItemContainer::AddItem(int id, int amount, CustomProperties customProperties) {
    return AddItem(ItemDatabase::GetItemById(id), amount, customProperties);
}

bool ItemContainer::AddItem(const ItemPtr& item) {
    if (!item || !AllowsItem(*item)) return false;
    // True means that at least one unit fitted. The count of the given item isn't lowered, so the
    // caller has to work out what remains.
    if (item->Info().IsStackable()) return AddItem(&item->Info(), item->CurrentStackSize(), item->Properties()) > 0;
    ItemSlot* slot = FirstEmptySlot();
    if (slot) slot->SetItem(item);
    return slot != nullptr;
}

bool ItemContainer::AddOrSwap(ItemContainer& slotParent, ItemSlot& slot) {
    if (!slot.HasItem() || !AllowsItem(*slot.Item()) || m_Slots.empty()) return false;
    ItemSlot* empty = FirstEmptySlot();
    ItemSlot& target = empty ? *empty : m_Slots.front();
    // This must be a copy of the pointer: `Item()` returns a reference to the slot's member, which
    // the next `SetItem` replaces.
    const ItemPtr displaced = target.Item();
    // The other container's rules are checked before anything moves, so a refusal leaves both
    // slots as they were.
    if (displaced && !slotParent.AllowsItem(*displaced)) return false;
    target.SetItem(slot.Item());
    slot.SetItem(displaced);
    return true;
}

bool ItemContainer::RemoveItem(const ItemPtr& item) {
    const int position = GetPositionOfItem(item);
    if (position >= 0) m_Slots[position].SetItem(nullptr);
    return position >= 0;
}

int ItemContainer::RemoveItem(int id, int amount) {
    int removed = 0;
    for (ItemSlot& slot : m_Slots) {
        // Each slot is asked only for what is still missing. Removing 6 from stacks of 3 and 5
        // empties the first and leaves 2 in the second.
        if (removed < amount && Holds(slot, id)) removed += slot.RemoveFromStack(amount - removed);
    }
    return removed;
}

int ItemContainer::RemoveItem(std::string_view name, int amount) {
    const ItemInfo* info = ItemDatabase::GetItemByName(name);
    return info ? RemoveItem(info->Id(), amount) : 0;
}

int ItemContainer::GetItemCount(int id) const {
    int count = 0;
    for (const ItemSlot& slot : m_Slots) {
        if (Holds(slot, id)) count += slot.Item()->CurrentStackSize();
    }
    return count;
}

int ItemContainer::GetItemCount(std::string_view name) const {
    const ItemInfo* info = ItemDatabase::GetItemByName(name);
    return info ? GetItemCount(info->Id()) : 0;
}

int ItemContainer::GetPositionOfItem(const ItemPtr& item) const {
    const auto found = std::ranges::find(m_Slots, item, &ItemSlot::Item);
    // An empty slot holds null, so a null `item` would match the first one; the check on `item`
    // turns that into -1.
    return item && found != m_Slots.end() ? static_cast<int>(found - m_Slots.begin()) : -1;
}

ItemSlot* ItemContainer::FirstEmptySlot() {
    const auto found = std::ranges::find_if_not(m_Slots, &ItemSlot::HasItem);
    return found == m_Slots.end() ? nullptr : &*found;
}

ItemSlot* ItemContainer::FirstSlotOf(int id) {
    const auto found = std::ranges::find_if(m_Slots, [id](const ItemSlot& slot) { return Holds(slot, id); });
    return found == m_Slots.end() ? nullptr : &*found;
}

void ContainerGenerator::Describe(engine::Type<ContainerGenerator>& type) {
    type.Field<&ContainerGenerator::m_Name>("m_Name")
        .Field<&ContainerGenerator::m_Flag>("m_Flag")
        .Field<&ContainerGenerator::m_Size>("m_Size")
        .Field<&ContainerGenerator::m_OneStackPerItem>("m_OneStackPerItem")
        .Field<&ContainerGenerator::m_ValidCategories>("m_ValidCategories")
        .Hint("DatabaseCategory")
        .Field<&ContainerGenerator::m_RequiredProperties>("m_RequiredProperties")
        .Hint("DatabaseProperty");
}

// Each call builds a separate container that the caller owns; the recipe is unchanged and can be
// used again.
std::unique_ptr<ItemContainer> ContainerGenerator::GenerateContainer(engine::Ref<engine::SceneObject> parent) const {
    return std::make_unique<ItemContainer>(m_Name, m_Size, parent, m_Flag, m_OneStackPerItem, m_ValidCategories,
                                           m_RequiredProperties);
}

}  // namespace Vantor::Items
