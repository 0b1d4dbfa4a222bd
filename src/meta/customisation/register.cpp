/*
 * Adds the outfit pieces and their settings, the character customizers and the components of the
 * outfit screen to the type registry, in that order.
 */
#include "meta/register.h"

#include "meta/customisation/custom_item_view.h"
#include "meta/customisation/custom_items_list.h"
#include "meta/customisation/wear_characteristics_view.h"

void RegisterCustomisationTypes(engine::TypeRegistry& types) {
    types.Add<CustomItem, WearItem, ExtendedCustomItem, CustomItemsSettings>();
    types.Add<CharacterCustomizer, CharacterCustomizerManagement>();
    types.Add<CustomItemView, ItemCategoryView, CustomItemsList, WearCharacteristicsView, PlayerCharacteristicsView>();
}
