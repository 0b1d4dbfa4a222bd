/*
 * Moves a shop item between its states and keeps the state in the save under the item's ID. Get,
 * Equip and UnEquip check the current state and then go through MoveTo, which announces and saves.
 * Try goes around it, so a trial is never written by the trial itself.
 */
#include "meta/shop/shop_item_data.h"

#include "engine/render/sprite.h"
#include "foundation/shell/save_system.h"

void ShopItemData::Describe(engine::Type<ShopItemData>& type) {
    type.Field<&ShopItemData::ID>("ID")
        .Field<&ShopItemData::Title>("Title")
        .Field<&ShopItemData::Sprite>("Sprite")
        .Field<&ShopItemData::Price>("Price")
        .Field<&ShopItemData::ItemState>("ItemState")
        .Operation<&ShopItemData::Initialize>("Initialize")
        .Operation<&ShopItemData::Get>("Get")
        .Operation<&ShopItemData::Equip>("Equip")
        .Operation<&ShopItemData::Try>("Try")
        .Operation<&ShopItemData::UnEquip>("UnEquip")
        .Operation<&ShopItemData::MakeForAds>("MakeForAds")
        .Operation<&ShopItemData::MakeForCurrency>("MakeForCurrency");
}

void ShopItemData::Load() {
    const std::string key = "item_" + ID;
    // A trial must not become the fallback. An unsaved item that was AvailableToBuy before Try
    // loads as AvailableToBuy again, not as TryEquipped.
    ItemState = Saves::SaveSystem::Load(key, ItemState == State::TryEquipped ? _stateBeforeTry : ItemState);
    // Read again with a fallback that isn't worn, to tell a saved choice from the content's default.
    _savedAsEquipped = Equipped() && Saves::SaveSystem::Load(key, State::NotAvailable) == State::Equipped;
}

void ShopItemData::Save() { Saves::SaveSystem::Save(ItemState, "item_" + ID); }

void ShopItemData::Get() {
    if (CanBuy() || AdsOnly()) MoveTo(State::AvailableToEquip, OnItemPurchased);
}

void ShopItemData::Equip() {
    if (CanEquip()) MoveTo(State::Equipped, OnItemEquipped);
}

void ShopItemData::Try() {
    // A second Try in a row keeps the state remembered by the first; otherwise TryEquipped would
    // be remembered as the state to return to.
    if (ItemState != State::TryEquipped) _stateBeforeTry = std::exchange(ItemState, State::TryEquipped);
    OnItemEquipped.Raise(this);
}

void ShopItemData::UnEquip() {
    if (Equipped()) MoveTo(State::AvailableToEquip);
}

void ShopItemData::MoveTo(State state, const engine::Event<engine::Ref<ShopItemData>>& announcement) {
    ItemState = state;
    // Listeners already see the new state. The save comes after them and writes whatever ItemState
    // then holds.
    announcement.Raise(this);
    Save();
}
