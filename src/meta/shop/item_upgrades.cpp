/*
 * Turns an upgrade level into a number and applies it to the player's body or the older guns.
 * Upgrade computes the value, lets the subclass apply it through Upgraded, then raises OnUpgraded,
 * so listeners run after the effect.
 */
#include "meta/shop/item_upgrades.h"

#include "player/control/older_guns.h"
#include "player/control/player_body.h"

void ItemUpgrade::Describe(engine::Type<ItemUpgrade>& type) {
    type.Field<&ItemUpgrade::_initialValue>("_initialValue")
        .Field<&ItemUpgrade::_valueStep>("_valueStep")
        .Operation<&ItemUpgrade::Upgrade>("Upgrade");
}

void ItemUpgrade::Upgrade(int level) {
    // Linear from level 0, which gives _initialValue: 100 with a step of 12.5 gives 137.5 at level
    // 3.
    const float value = _initialValue + _valueStep * static_cast<float>(level);
    Upgraded(value);
    OnUpgraded.Raise(value);
}

void HealthUpgrade::Describe(engine::Type<HealthUpgrade>& type) {
    type.Base<ItemUpgrade>().Field<&HealthUpgrade::playerBody>("playerBody").Required();
}

// Health is whole: 137.5 becomes 137 here, while OnUpgraded still carries 137.5.
void HealthUpgrade::Upgraded(float finalValue) { playerBody->UpgradeHealth(std::floor(finalValue)); }

void GunUpgrade::Describe(engine::Type<GunUpgrade>& type) {
    type.Base<ItemUpgrade>().Field<&GunUpgrade::_guns>("_guns");
}

void BulletCountUpgrade::Upgraded(float finalValue) {
    for (const auto& gun : _guns) gun->AddMaxBulletCount(engine::FloorToInt(finalValue));
}

void ReloadSpeedUpgrade::Upgraded(float finalValue) {
    for (const auto& gun : _guns) gun->ReduceReloadDuration(finalValue);
}
