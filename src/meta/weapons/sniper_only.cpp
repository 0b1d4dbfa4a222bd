/*
 * Turns a level over to the sniper rifle in two stages. `Wake` disables the weapon selectors and
 * automatic fire and puts the camera and the shooting tunnels into their sniper setup. `Start`
 * then runs a routine that waits a frame, initializes the rifle's record, equips the rifle and
 * passes it to the upgrade and character views.
 */
#include "meta/weapons/sniper_only.h"

#include "engine/scene/scenes.h"
#include "meta/weapons/item_selector.h"
#include "meta/weapons/weapon_character_view.h"
#include "meta/weapons/weapon_upgrade_view.h"
#include "player/control/auto_fire.h"
#include "player/control/camera_view_control.h"
#include "player/control/item_controller.h"
#include "player/control/sniper_aids.h"

using engine::FindAllInScene;
using engine::Inactive;

void SniperOnly::Describe(engine::Type<SniperOnly>& type) {
    type.Field<&SniperOnly::_sniperData>("_sniperData").Required();
}

void SniperOnly::Wake() {
    for (const auto& selector : FindAllInScene<ItemSelector>(Inactive::Include)) selector->Disable();
    for (const auto& lookToFire : FindAllInScene<AimAutoShoot>(Inactive::Include)) lookToFire->SetEnabled(false);
    for (const auto& look : FindAllInScene<CameraViewControl>(Inactive::Include)) look->UseAim();
    for (const auto& gate : FindAllInScene<SniperShootTunnel>(Inactive::Include)) gate->SetupAsSniper();
}

engine::Routine SniperOnly::HandOverRifle() {
    co_await engine::NextFrame();
    // With the selectors off, nothing else brings the rifle's upgrades into the level.
    const auto rifle = _sniperData->ItemData.As<WeaponBaseItem>();
    // Comes before the views are given the record. `_sniperData` must hold a `WeaponBaseItem`, as
    // the result of the cast is used directly.
    rifle->Initialize();

    engine::FindInScene<ItemController>()->EquipWeapon(ItemController::WeaponTypeLocal::HuntingRiffle);
    for (const auto& view : FindAllInScene<WeaponUpgradeView>(Inactive::Include)) view->ChangeWeapon(rifle);
    for (const auto& hero : FindAllInScene<WeaponCharacterView>(Inactive::Include)) {
        hero->Change(_sniperData, EquipableItemData::ItemState::Equipped);
    }
}
