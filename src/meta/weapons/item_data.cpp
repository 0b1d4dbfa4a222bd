/*
 * Tracks whether an item is locked, offered for an ad, available or equipped, and stores that
 * under a key made from its ID. The public transitions go through Move, which checks the current
 * state, lets Become set and announce the new one, and then saves. Initialize also ends in Become,
 * but without saving.
 */
#include "meta/weapons/item_data.h"

#include "engine/render/sprite.h"
#include "foundation/shell/save_system.h"

void BaseItemData::Describe(engine::Type<BaseItemData>& type) {
    type.Field<&BaseItemData::ID>("ID")
        .Field<&BaseItemData::Title>("Title")
        .Field<&BaseItemData::Sprite>("Sprite")
        .Operation<&BaseItemData::Initialize>("Initialize");
}

void EquipableItemData::Describe(engine::Type<EquipableItemData>& type) {
    type.Field<&EquipableItemData::_initialItemState>("_initialItemState")
        .Field<&EquipableItemData::ItemData>("ItemData")
        .Field<&EquipableItemData::_testAvailable>("_testAvailable")
        .Operation<&EquipableItemData::Equip>("Equip")
        .Operation<&EquipableItemData::UnEquip>("UnEquip")
        .Operation<&EquipableItemData::MakeForAds>("MakeForAds")
        .Operation<&EquipableItemData::OpenForAdsAndEquip>("OpenForAdsAndEquip")
        .Operation<&EquipableItemData::ClearState>("ClearState");
}

void EquipableItemData::OnEdited() {
    // The save key is built from ItemData's ID, so nothing can be loaded before ItemData is set.
    if (ItemData) _state = LoadState();
}

void EquipableItemData::Initialize(bool isTest, ItemState testState) {
    ItemData->Initialize();
    // Set before Become, because a listener may trigger a move, and SaveState checks this flag.
    _isTestMode = isTest;
    const ItemState state = isTest ? testState : LoadState();
    // With _testAvailable, NotAvailable becomes AvailableToEquip, while Equipped stays as it is.
    Become(_testAvailable && state != ItemState::Equipped ? ItemState::AvailableToEquip : state);
}

EquipableItemData::ItemState EquipableItemData::LoadState() const {
    return Saves::SaveSystem::Load(SaveKey(), _initialItemState);
}

void EquipableItemData::SaveState() const {
    if (!_isTestMode) Saves::SaveSystem::Save(_state, SaveKey());
}

// _state keeps its value; the cleared record counts from the next load.
void EquipableItemData::ClearState() const { Saves::SaveSystem::Clear(SaveKey()); }

void EquipableItemData::OpenForAdsAndEquip() {
    // An item that wasn't AdsAvailable isn't equipped either. On success, listeners hear
    // AvailableToEquip and then Equipped.
    if (OpenForAds()) Equip();
}

bool EquipableItemData::Move(ItemState from, ItemState to) {
    if (_state != from) return false;
    Become(to);
    SaveState();
    return true;
}

void EquipableItemData::Become(ItemState state) {
    _state = state;
    OnStateChanged.Raise(state);
    OnItemStateChanged.Raise(this, state);
}
