#pragma once
#include <memory>
#include <span>

#include "foundation/framework/message.h"
#include "player/items/item_info.h"

namespace Vantor::Items {

/// One named value of an item, kept as a float whatever its type. A setter of another type is ignored.
class ItemProperty : public engine::Tracked {
public:
    explicit ItemProperty(const ItemPropertyInfo& recipe);
    /// A copy has the value but not the listeners.
    ItemProperty(const ItemProperty& other);

    const std::string& Name() const { return m_Name; }
    ItemPropertyType Type() const { return m_Type; }

    bool Boolean() const { return m_Value > 0; }
    int Integer() const { return engine::TruncateToInt(m_Value); }
    float Float() const { return m_Value; }
    int ItemId() const { return Integer(); }

    void SetBoolean(bool value) { Store(ItemPropertyType::Boolean, value ? 1.0f : 0.0f); }
    void SetInteger(int value) { Store(ItemPropertyType::Integer, static_cast<float>(value)); }
    void SetFloat(float value) { Store(ItemPropertyType::Float, value); }
    void SetItemId(int id);

    Message<ItemProperty&> Changed;

private:
    void Store(ItemPropertyType type, float value);

    std::string m_Name;
    ItemPropertyType m_Type;
    float m_Value;
};

class Item;
/// Items are shared by whoever holds them: a slot, a pickup, the hands.
using ItemPtr = std::shared_ptr<Item>;

/// Properties that replace those of the kind's recipes; none when empty.
using CustomProperties = std::span<const ItemProperty>;

/// A stack of one kind of item, in play.
class Item : public engine::Tracked {
public:
    /// Null for a name that the database lacks.
    static ItemPtr Create(std::string_view name, int count = 1);

    /// `count` is clamped to what one stack of the kind can be.
    explicit Item(const ItemInfo& info, int count = 1, CustomProperties customProperties = {});
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const ItemInfo& Info() const { return m_Info; }
    int Id() const { return m_Info.Id(); }
    const std::string& Name() const { return m_Info.Name(); }
    std::string ToString() const;

    int CurrentStackSize() const { return m_CurrentStackSize; }
    void SetCurrentStackSize(int count);

    const std::vector<ItemProperty>& Properties() const { return m_Properties; }
    bool HasProperty(std::string_view name) const;
    /// Empty when it has none of that name, and once the item is gone.
    engine::Ref<ItemProperty> GetProperty(std::string_view name);
    bool TryGetProperty(std::string_view name, engine::Ref<ItemProperty>& property) {
        return static_cast<bool>(property = GetProperty(name));
    }

    Message<ItemProperty&> PropertyChanged;
    Message<> StackChanged;

private:
    const ItemInfo& m_Info;
    int m_CurrentStackSize;
    std::vector<ItemProperty> m_Properties;  ///< Never resized: references lead into it.
};

}  // namespace Vantor::Items
