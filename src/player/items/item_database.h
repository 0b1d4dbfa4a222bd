#pragma once
#include <map>
#include <unordered_map>

#include "foundation/framework/singleton.h"
#include "player/items/item_info.h"

namespace Vantor::Items {

/// Every kind of item in the game. Lookups give null for what isn't there.
class ItemDatabase : public AssetSingleton<ItemDatabase> {
public:
    static void Describe(engine::Type<ItemDatabase>& type);

    /// Names each kind's category, gives it an id of its own and rebuilds the lookups.
    void OnEdited() override;

    static bool AssetExists() { return static_cast<bool>(Instance()); }

    static const ItemInfo* GetItemById(int id);
    static const ItemInfo* GetItemByName(std::string_view name);
    static bool TryGetItemById(int id, const ItemInfo*& info) { return (info = GetItemById(id)) != nullptr; }
    static bool TryGetItemByName(std::string_view name, const ItemInfo*& info) {
        return (info = GetItemByName(name)) != nullptr;
    }
    /// The index is clamped.
    static const ItemInfo* GetItemAtIndex(int index);
    /// -1 for an unknown id.
    static int IndexOfItem(int id);
    static int GetItemCount();
    static std::vector<std::string> GetItemNames();
    /// "Category/Name".
    static std::vector<std::string> GetItemNamesFull();

    static const std::vector<ItemCategory>& Categories();
    static std::vector<std::string> GetCategoryNames();
    static const ItemCategory* GetCategoryByName(std::string_view name);
    static const ItemCategory* GetRandomCategory();
    static const ItemInfo* GetRandomItemFromCategory(std::string_view categoryName);

    static const std::vector<ItemPropertyDefinition>& GetProperties();
    static std::vector<std::string> GetPropertyNames();
    static const ItemPropertyDefinition* GetPropertyByName(std::string_view name);
    static const ItemPropertyDefinition* GetPropertyAtIndex(int index);

private:
    /// The asset; without one, an error and an empty database.
    static const ItemDatabase& Loaded();

    void RefreshIds();

    std::vector<ItemCategory> m_Categories;
    std::vector<ItemPropertyDefinition> m_ItemProperties;

    std::vector<ItemInfo*> m_Items;
    std::unordered_map<int, const ItemInfo*> m_ItemsById;
    std::map<std::string, const ItemInfo*, std::less<>> m_ItemsByName;
};

}  // namespace Vantor::Items
