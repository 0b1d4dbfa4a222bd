/*
 * Registers the fields of the item data types and draws property values, which are all carried as
 * floats whatever their declared type.
 */
#include "player/items/item_info.h"

#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace Vantor::Items {

void ItemPropertyDefinition::Describe(engine::Type<ItemPropertyDefinition>& type) {
    type.Field<&ItemPropertyDefinition::Name>("Name").Field<&ItemPropertyDefinition::Type>("Type");
}

void ItemPropertyInfo::Describe(engine::Type<ItemPropertyInfo>& type) {
    type.Field<&ItemPropertyInfo::m_Name>("m_Name")
        .Field<&ItemPropertyInfo::m_Type>("m_Type")
        .Field<&ItemPropertyInfo::m_FixedValue>("m_FixedValue")
        .Field<&ItemPropertyInfo::m_UseRandomValue>("m_UseRandomValue")
        .Field<&ItemPropertyInfo::m_RandomValueRange>("m_RandomValueRange");
}

// Only Float and Integer properties can be random; for the other types the random flag is ignored
// and the fixed value is returned.
float ItemPropertyInfo::GetInternalValue() const {
    const auto [low, high] = m_RandomValueRange;
    if (m_UseRandomValue && m_Type == ItemPropertyType::Float) return engine::Random().Range(low, high);
    if (m_UseRandomValue && m_Type == ItemPropertyType::Integer) {
        // Both ends are truncated before the draw, and the upper one is left out: a range of 1.0
        // to 3.9 becomes 1 to 3 and yields 1 or 2.
        return static_cast<float>(engine::Random().Range(engine::TruncateToInt(low), engine::TruncateToInt(high)));
    }
    return m_FixedValue;
}

// `m_Category` is left out on purpose of storage: `ItemDatabase::OnEdited` sets it from the
// category that owns the item.
void ItemInfo::Describe(engine::Type<ItemInfo>& type) {
    type.Field<&ItemInfo::m_Name>("m_Name")
        .Field<&ItemInfo::m_Id>("m_Id")
        .Field<&ItemInfo::m_Icon>("m_Icon")
        .Field<&ItemInfo::m_Description>("m_Description")
        .Field<&ItemInfo::m_Pickup>("m_Pickup")
        .Field<&ItemInfo::m_StackSize>("m_StackSize")
        .Field<&ItemInfo::m_Properties>("m_Properties");
}

void ItemCategory::Describe(engine::Type<ItemCategory>& type) {
    type.Field<&ItemCategory::m_Name>("m_Name").Field<&ItemCategory::m_Items>("m_Items");
}

}  // namespace Vantor::Items
