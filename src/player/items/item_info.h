#pragma once
#include <string>
#include <vector>

#include "engine/content/type.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace Vantor::Items {

enum class ItemPropertyType { Boolean, Integer, Float, ItemId };

struct ItemPropertyDefinition {
    static void Describe(engine::Type<ItemPropertyDefinition>& type);

    std::string Name;
    ItemPropertyType Type = ItemPropertyType::Boolean;
};

/// The recipe of one property of an item kind.
class ItemPropertyInfo {
public:
    static void Describe(engine::Type<ItemPropertyInfo>& type);

    const std::string& Name() const { return m_Name; }
    ItemPropertyType Type() const { return m_Type; }

    /// Drawn anew on every call when the recipe is random.
    float GetInternalValue() const;
    bool GetAsBoolean() const { return GetAsInteger() > 0; }
    int GetAsInteger() const { return engine::TruncateToInt(GetInternalValue()); }
    float GetAsFloat() const { return GetInternalValue(); }

private:
    std::string m_Name;
    ItemPropertyType m_Type = ItemPropertyType::Boolean;
    float m_FixedValue = 0;
    bool m_UseRandomValue = false;
    engine::Vec2 m_RandomValueRange;  ///< An integer never reaches the upper end.
};

/// One kind of item. Kinds live in the database, which lasts for the run.
class ItemInfo {
public:
    static void Describe(engine::Type<ItemInfo>& type);

    int Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    const std::string& Category() const { return m_Category; }
    void SetCategory(std::string category) { m_Category = std::move(category); }
    engine::Ref<engine::Sprite> Icon() const { return m_Icon; }
    const std::string& Description() const { return m_Description; }
    engine::Ref<engine::Template> Pickup() const { return m_Pickup; }
    /// The most units that one slot holds.
    int StackSize() const { return m_StackSize; }
    bool IsStackable() const { return m_StackSize > 1; }
    const std::vector<ItemPropertyInfo>& Properties() const { return m_Properties; }

private:
    friend class ItemDatabase;

    std::string m_Name;
    int m_Id = 0;
    std::string m_Category;
    engine::Ref<engine::Sprite> m_Icon;
    std::string m_Description;
    engine::Ref<engine::Template> m_Pickup;
    int m_StackSize = 1;
    std::vector<ItemPropertyInfo> m_Properties;
};

class ItemCategory {
public:
    static void Describe(engine::Type<ItemCategory>& type);

    const std::string& Name() const { return m_Name; }
    const std::vector<ItemInfo>& Items() const { return m_Items; }

private:
    friend class ItemDatabase;

    std::string m_Name;
    std::vector<ItemInfo> m_Items;
};

}  // namespace Vantor::Items
