/*
 * Holds item stacks and their named values, and reports changes upward. A setter goes through
 * Store, which sends the property's Changed; the item listens to each of its properties and
 * repeats that as PropertyChanged. Listeners on the item thus hear of all its properties at once.
 */
#include "player/items/item.h"

#include "engine/core/log.h"
#include "player/items/item_database.h"

namespace Vantor::Items {

namespace {

constexpr int kLargestItemId = 9999999;  // A float holds every whole number up to here.

}  // namespace

ItemProperty::ItemProperty(const ItemPropertyInfo& recipe)
    : m_Name(recipe.Name()), m_Type(recipe.Type()), m_Value(recipe.GetInternalValue()) {}

ItemProperty::ItemProperty(const ItemProperty& other)
    : Tracked(other), m_Name(other.m_Name), m_Type(other.m_Type), m_Value(other.m_Value) {}

void ItemProperty::SetItemId(int id) {
    // Clamped before the conversion so that the id reads back exactly; 12345678 is kept as
    // 9999999.
    Store(ItemPropertyType::ItemId, static_cast<float>(std::clamp(id, -kLargestItemId, kLargestItemId)));
}

void ItemProperty::Store(ItemPropertyType type, float value) {
    // Setting the value it already has sends no message.
    if (type != m_Type || value == m_Value) return;
    m_Value = value;
    Changed.Send(*this);
}

ItemPtr Item::Create(std::string_view name, int count) {
    if (!ItemDatabase::AssetExists()) {
        engine::LogWarning("Can't create item with name '{}'. It doesn't exist in the database!", name);
        return nullptr;
    }
    const ItemInfo* info = ItemDatabase::GetItemByName(name);
    return info ? std::make_shared<Item>(*info, count) : nullptr;
}

Item::Item(const ItemInfo& info, int count, CustomProperties customProperties)
    : m_Info(info),
      m_CurrentStackSize(engine::Clamp(count, 1, info.StackSize())),
      m_Properties(customProperties.begin(), customProperties.end()) {
    // Custom properties are not merged with the recipes: a single one is enough to leave them all
    // out.
    if (m_Properties.empty()) {
        for (const ItemPropertyInfo& recipe : info.Properties()) m_Properties.emplace_back(recipe);
    }
    // Done only once the list is full, because a growing vector copies its elements and the copies
    // would lose their listeners.
    for (ItemProperty& property : m_Properties) {
        property.Changed.AddListener(this, [this](ItemProperty& changed) { PropertyChanged.Send(changed); });
    }
}

std::string Item::ToString() const { return fmt::format("Item Name: {} | Stack Size: {}", Name(), m_CurrentStackSize); }

void Item::SetCurrentStackSize(int count) {
    // The new count is stored before the message goes out, so listeners read the new one.
    if (std::exchange(m_CurrentStackSize, count) != count) StackChanged.Send();
}

bool Item::HasProperty(std::string_view name) const {
    return std::ranges::find(m_Properties, name, &ItemProperty::Name) != m_Properties.end();
}

engine::Ref<ItemProperty> Item::GetProperty(std::string_view name) {
    // If two properties share a name, the first one wins.
    const auto found = std::ranges::find(m_Properties, name, &ItemProperty::Name);
    return found == m_Properties.end() ? nullptr : &*found;
}

}  // namespace Vantor::Items
