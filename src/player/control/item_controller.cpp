#include "player/control/item_controller.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "player/control/player.h"
#include "player/control/player_camera.h"
#include "player/equipment/equipment_handler.h"
#include "player/equipment/equipment_selection.h"
#include "player/weapons/projectile_weapon.h"

void ItemController::Describe(engine::Type<ItemController>& type) {
    type.Field<&ItemController::_equipmentHandler>("_equipmentHandler")
        .Required()
        .Operation<&ItemController::Use>("Use")
        .Operation<&ItemController::Reload>("Reload")
        .Operation<&ItemController::Equip>("Equip")
        .Operation<&ItemController::Unequip>("Unequip")
        .Operation<static_cast<void (ItemController::*)(int)>(&ItemController::EquipWeapon)>("EquipWeapon");
}

void ItemController::Frame() {
    if (engine::Input::WasPressed(engine::Key::Space)) {
        Use();
    } else if (_reloadAsked) {
        AskForReload();
    }
}

void ItemController::Use() {
    // A drag taken up on arrival at a spot starts before the camera has reached his eyes.
    if (Player().Camera()->IsViewShown()) Player().UseItem.Try(false, 0);
    AskForReload();
}

void ItemController::AskForReload() {
    const auto weapon = _equipmentHandler->EquipmentItem().As<Vantor::Equipment::ProjectileWeapon>();
    const bool empty = weapon && weapon->CurrentAmmoInfo.Get().CurrentInMagazine == 0;
    // A reload that ended this very frame can't start again before the next, and a one-shot weapon
    // fired then would stay empty under a held finger: so the request stands until it is met.
    _reloadAsked = empty && !Player().Reload.Active() && !Player().Reload.TryStart();
}

void ItemController::Reload() { Player().Reload.TryStart(); }
void ItemController::Equip() { _equipmentHandler->EquipItem(Player().EquippedItem.Get()); }
void ItemController::Unequip() { _equipmentHandler->UnequipItem(); }

void ItemController::EquipWeapon(int index) {
    const auto weapon = static_cast<WeaponTypeLocal>(index);
    if (weapon < WeaponTypeLocal::Revolver || weapon > WeaponTypeLocal::F1 || weapon == WeaponTypeLocal::NULL_NOT_USE)
        return;
    if (!_equipmentSelection) _equipmentSelection = engine::FindInScene<Vantor::Equipment::EquipmentSelection>();
    _equipmentSelection->TrySelectSlot(index);
}

Vantor::Player& ItemController::Player() {
    if (!_player) _player = engine::FindInScene<Vantor::Player>();
    return *_player;
}

void EquipmentEnabler::Describe(engine::Type<EquipmentEnabler>& type) {
    type.Field<&EquipmentEnabler::_equipmentSelection>("_equipmentSelection")
        .Required()
        .Field<&EquipmentEnabler::_items>("_items");
}

void EquipmentEnabler::Wake() { _items.at(_equipmentSelection->FirstSelected() - 1)->Object().SetActive(true); }
