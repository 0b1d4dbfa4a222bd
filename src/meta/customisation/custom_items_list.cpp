/*
 * Builds a page for each category when the list starts, with a cell for each piece, and then shows
 * one page at a time. Turning moves the page index and the normalized position together, and
 * ShowPage applies the index to the pages and arrows.
 */
#include "meta/customisation/custom_items_list.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "meta/customisation/custom_item_view.h"

void ItemCategoryView::Describe(engine::Type<ItemCategoryView>& type) {
    type.Field<&ItemCategoryView::_title>("_title")
        .Field<&ItemCategoryView::_viewPrefab>("_viewPrefab")
        .Field<&ItemCategoryView::_viewParent>("_viewParent");
}

void ItemCategoryView::Initialize(std::string_view title, const std::vector<engine::Ref<CustomItem>>& items) {
    _title->SetText(title);
    for (const auto& item : items) {
        // Loads the saved state first, since the cell reads it as soon as it is initialised below.
        item->Initialize();
        _viewPrefab->Instantiate(_viewParent).Get<CustomItemView>()->Initialize(*item, {.useRotation = true});
    }
}

void CustomItemsList::Category::Describe(engine::Type<Category>& type) {
    type.Field<&Category::title>("title").Field<&Category::items>("items");
}

void CustomItemsList::Describe(engine::Type<CustomItemsList>& type) {
    type.Field<&CustomItemsList::_categories>("_categories")
        .Field<&CustomItemsList::_categoryViewPrefab>("_categoryViewPrefab")
        .Field<&CustomItemsList::_viewParent>("_viewParent")
        .Field<&CustomItemsList::_upArrow>("_upArrow")
        .Field<&CustomItemsList::_downArrow>("_downArrow")
        .Field<&CustomItemsList::_index>("_index")
        .Operation<&CustomItemsList::Next>("Next")
        .Operation<&CustomItemsList::Prev>("Prev");
}

void CustomItemsList::Next() {
    Turn(1);
    engine::Log("{}", _normalized);
}

void CustomItemsList::Initialize() {
    for (const Category& category : _categories) {
        _categoryInstances.push_back(_categoryViewPrefab->Instantiate(_viewParent).Get<ItemCategoryView>());
        _categoryInstances.back()->Initialize(category.title, category.items);
    }
    ShowPage();
}

void CustomItemsList::Turn(int pages) {
    const int last = static_cast<int>(_categories.size()) - 1;
    // Guards the division below: with one category or none there is nowhere to turn.
    if (last > 0) {
        _index = engine::Clamp(_index + pages, 0, last);
        // With 5 pages `last` is 4, so one step forward takes the position from 1 to 0.75. Both
        // values are clamped, so turning past an end changes nothing.
        _normalized = engine::Clamp01(_normalized - static_cast<float>(pages) / last);
    }
    ShowPage();
}

void CustomItemsList::ShowPage() {
    for (int i = 0; i < std::ssize(_categoryInstances); ++i) _categoryInstances[i]->Object().SetActive(i == _index);
    _upArrow->SetActive(_index > 0);
    // std::ssize is signed, so an empty list gives -1 and hides the arrow, where an unsigned size
    // would wrap around.
    _downArrow->SetActive(_index < std::ssize(_categories) - 1);
}
