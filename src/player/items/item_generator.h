#pragma once
#include "player/items/item_info.h"

namespace Vantor::Items {

/// A recipe for some units of an item kind.
struct ItemGenerator {
    enum class Method { Specific, RandomFromCategory, Random };

    static void Describe(engine::Type<ItemGenerator>& type);

    /// Null when the recipe leads to no kind.
    const ItemInfo* ChooseKind() const;
    /// 1 to 100.
    int GetRandomCount() const;

    Method GenerateMethod = Method::Specific;
    std::string Category;
    std::string Name;
    std::array<int, 2> CountRange = {1, 100};  ///< Both ends included.
};

}  // namespace Vantor::Items
