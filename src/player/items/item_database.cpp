/*
 * Keeps the item kinds, grouped by category, and answers static queries about them by id, name,
 * position or chance. `OnEdited` flattens the categories into one list of pointers, repairs the
 * ids and then builds the two lookup maps, so it must run after any change to the categories and
 * before lookups are used. The queries read through `Loaded`, which substitutes an empty database
 * when there is no asset. The pointers handed out lead into the database's own vectors, so they
 * last only as long as those are unchanged.
 */
#include "player/items/item_database.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/framework/id_generator.h"

namespace Vantor::Items {

namespace {

constexpr int kMostIdDraws = 50;

template <class T>
const T* RandomOf(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[engine::Random().Index(list.size())];
}

// When several entries share a name, the first one wins.
template <class T, class NameOf>
const T* FirstNamed(const std::vector<T>& list, std::string_view name, NameOf nameOf) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? nullptr : &*found;
}

// `std::invoke` lets `nameOf` be a member function or a lambda, and lets the entries be objects or
// pointers, as in `m_Items`.
template <class List, class NameOf>
std::vector<std::string> NamesOf(const List& list, NameOf nameOf) {
    std::vector<std::string> names;
    names.reserve(std::size(list));
    for (const auto& entry : list) names.push_back(std::invoke(nameOf, entry));
    return names;
}

}  // namespace

void ItemDatabase::Describe(engine::Type<ItemDatabase>& type) {
    type.Field<&ItemDatabase::m_Categories>("m_Categories").Field<&ItemDatabase::m_ItemProperties>("m_ItemProperties");
}

void ItemDatabase::OnEdited() {
    // These pointers lead into the category vectors and would dangle once those reallocate, so the
    // list is built anew.
    m_Items.clear();
    for (ItemCategory& category : m_Categories) {
        for (ItemInfo& item : category.m_Items) {
            // The category isn't among the fields that `ItemInfo::Describe` registers, so it is
            // filled in from the owner here.
            item.SetCategory(category.Name());
            m_Items.push_back(&item);
        }
    }
    // This needs the full list to find duplicates, and must come before the maps because one of
    // them is keyed by id.
    RefreshIds();

    m_ItemsById.clear();
    m_ItemsByName.clear();
    for (const ItemInfo* item : m_Items) {
        // `emplace` keeps an existing key. Of two kinds with the same name, the name lookup
        // therefore finds the earlier one, while the later can still be reached by its id.
        m_ItemsById.emplace(item->Id(), item);
        m_ItemsByName.emplace(item->Name(), item);
    }
}

void ItemDatabase::RefreshIds() {
    const auto firstWith = [this](int id) { return std::ranges::find(m_Items, id, &ItemInfo::Id); };
    for (ItemInfo* item : m_Items) {
        // A kind keeps its id if that is nonzero and no earlier kind has it. With ids 7, 7 and 0,
        // the first stays 7 and the other two get new ones.
        if (item->Id() != 0 && *firstWith(item->Id()) == item) continue;
        int id = 0;
        // Zero means no id yet, so the loop draws at least once and rejects a drawn 0 as well as
        // any id in use.
        for (int draws = 0; id == 0 || firstWith(id) != m_Items.end(); ++draws) {
            // Bounds the search: after 50 rejected draws the whole pass ends and this kind keeps
            // the id it had.
            if (draws == kMostIdDraws)
                return engine::LogError("Couldn't generate an unique id for item: {}", item->Name());
            id = IdGenerator::GenerateIntegerId();
        }
        item->m_Id = id;
    }
}

const ItemDatabase& ItemDatabase::Loaded() {
    if (const engine::Ref<ItemDatabase> database = Instance()) return *database;
    engine::LogError("No item database asset found in the Resources folder!");
    // Being static, this lives until the program ends, so references into it stay valid for
    // callers.
    static const ItemDatabase empty;
    return empty;
}

const ItemInfo* ItemDatabase::GetItemById(int id) {
    const auto& items = Loaded().m_ItemsById;
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

const ItemInfo* ItemDatabase::GetItemByName(std::string_view name) {
    const auto& items = Loaded().m_ItemsByName;
    const auto found = items.find(name);
    return found == items.end() ? nullptr : found->second;
}

const ItemInfo* ItemDatabase::GetItemAtIndex(int index) {
    const std::vector<ItemInfo*>& items = Loaded().m_Items;
    // The empty case comes first because `std::clamp` needs a lower bound no greater than the
    // upper, and here the upper would be -1. With 4 items, index 9 gives the last and -2 the
    // first.
    return items.empty() ? nullptr : items[std::clamp(index, 0, GetItemCount() - 1)];
}

int ItemDatabase::IndexOfItem(int id) {
    const std::vector<ItemInfo*>& items = Loaded().m_Items;
    const auto found = std::ranges::find(items, id, &ItemInfo::Id);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int ItemDatabase::GetItemCount() { return static_cast<int>(Loaded().m_Items.size()); }

std::vector<std::string> ItemDatabase::GetItemNames() { return NamesOf(Loaded().m_Items, &ItemInfo::Name); }

std::vector<std::string> ItemDatabase::GetItemNamesFull() {
    return NamesOf(Loaded().m_Items, [](const ItemInfo* item) { return item->Category() + "/" + item->Name(); });
}

const std::vector<ItemCategory>& ItemDatabase::Categories() { return Loaded().m_Categories; }

std::vector<std::string> ItemDatabase::GetCategoryNames() { return NamesOf(Categories(), &ItemCategory::Name); }

const ItemCategory* ItemDatabase::GetCategoryByName(std::string_view name) {
    return FirstNamed(Categories(), name, &ItemCategory::Name);
}

const ItemCategory* ItemDatabase::GetRandomCategory() { return RandomOf(Categories()); }

const ItemInfo* ItemDatabase::GetRandomItemFromCategory(std::string_view categoryName) {
    const ItemCategory* category = GetCategoryByName(categoryName);
    // Both an unknown category and one without items give null.
    return category ? RandomOf(category->Items()) : nullptr;
}

const std::vector<ItemPropertyDefinition>& ItemDatabase::GetProperties() { return Loaded().m_ItemProperties; }

std::vector<std::string> ItemDatabase::GetPropertyNames() {
    return NamesOf(GetProperties(), &ItemPropertyDefinition::Name);
}

const ItemPropertyDefinition* ItemDatabase::GetPropertyByName(std::string_view name) {
    return FirstNamed(GetProperties(), name, &ItemPropertyDefinition::Name);
}

const ItemPropertyDefinition* ItemDatabase::GetPropertyAtIndex(int index) {
    const std::vector<ItemPropertyDefinition>& properties = GetProperties();
    // Unlike `GetItemAtIndex`, an index out of range gives null instead of the nearest entry.
    return index >= 0 && index < std::ssize(properties) ? &properties[index] : nullptr;
}

}  // namespace Vantor::Items
