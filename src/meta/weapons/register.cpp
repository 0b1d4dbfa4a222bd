/*
 * Adds the armoury's data assets and components to the engine's type registry, in groups for
 * selection, upgrades, unlock progress and weapon settings.
 */
#include "meta/register.h"

#include "meta/weapons/item_selector.h"
#include "meta/weapons/item_view.h"
#include "meta/weapons/sniper_only.h"
#include "meta/weapons/unlock_progress_views.h"
#include "meta/weapons/weapon_appliers.h"
#include "meta/weapons/weapon_character_view.h"
#include "meta/weapons/weapon_upgrade_view.h"

void RegisterArmouryTypes(engine::TypeRegistry& types) {
    types.Add<BaseItemData, EquipableItemData, WeaponBaseItem, ItemSelector, ItemView>();
    types.Add<WeaponUpgradeView, WeaponParameterView, WeaponLevelUpgradeView, WeaponCharacterView,
              WeaponUpgradeEffect>();
    types.Add<ProgressBaseItemData, ItemProgressSettings, ItemProgressManagement>();
    // Their base, `ItemProgressView`, is not added: it is abstract, and each of these names it in
    // its own `Describe`.
    types.Add<FaceItemProgressView, ImageSlideItemProgressView, TextItemProgressView>();
    types.Add<WeaponAmmoCountChanger, WeaponReloadSpeedChanger, SniperOnly>();
}
