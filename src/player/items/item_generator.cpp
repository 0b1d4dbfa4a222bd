/*
 * Turns a recipe into an item kind from the database and a random number of units, two independent
 * draws that the caller combines.
 */
#include "player/items/item_generator.h"

#include "engine/core/random.h"
#include "player/items/item_database.h"

namespace Vantor::Items {

namespace {

constexpr int kLargestCount = 100;

}  // namespace

void ItemGenerator::Describe(engine::Type<ItemGenerator>& type) {
    type.Field<&ItemGenerator::GenerateMethod>("GenerateMethod")
        .Field<&ItemGenerator::Category>("Category")
        .Hint("DatabaseCategory")
        .Field<&ItemGenerator::Name>("Name")
        .Hint("DatabaseItem")
        .Field<&ItemGenerator::CountRange>("CountRange");
}

const ItemInfo* ItemGenerator::ChooseKind() const {
    if (GenerateMethod == Method::Specific) return ItemDatabase::GetItemByName(Name);
    // The fully random way draws a category first and an item within it second, so kinds in small
    // categories come up more often. Drawing an empty category gives null.
    const ItemCategory* category = GenerateMethod == Method::Random ? ItemDatabase::GetRandomCategory()
                                                                    : ItemDatabase::GetCategoryByName(Category);
    return category ? ItemDatabase::GetRandomItemFromCategory(category->Name()) : nullptr;
}

int ItemGenerator::GetRandomCount() const {
    // The integer draw leaves out its upper end, hence the + 1: {2, 4} draws from 2 up to 4. The
    // clamp then lifts a result of 0 to 1.
    return std::clamp(engine::Random().Range(CountRange[0], CountRange[1] + 1), 1, kLargestCount);
}

}  // namespace Vantor::Items
