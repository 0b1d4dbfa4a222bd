/*
 * Makes the shop's items, cells, managers and upgrade effects known to the type registry.
 */
#include "meta/register.h"

#include "meta/shop/item_upgrades.h"
#include "meta/shop/shop_management.h"
#include "meta/shop/upgrade_management.h"

void RegisterShopTypes(engine::TypeRegistry& types) {
    types.Add<ShopItemData, ShopItemView, ShopManagement, ShopItemRelay>();
    types.Add<UpgradeItemData, UpgradeItemView, UpgradeManagement, ButtonUpgradeAds, ItemUpgradeAE>();
    // ItemUpgrade and GunUpgrade stay out because they are abstract.
    types.Add<HealthUpgrade, BulletCountUpgrade, ReloadSpeedUpgrade>();
}
