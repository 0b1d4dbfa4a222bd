/*
 * Fills a weapon menu with item cells and keeps one item equipped. InitializeNextFrame loads the
 * items, subscribes to their state changes and creates the cells. From then on an item that
 * becomes Equipped, by a cell, the equip button or an ad, reaches OnEquipped through its event,
 * which raises the selector's own events and un-equips the others. Select changes just the
 * selection and decides whether the equip button is shown.
 */
#include "meta/weapons/item_selector.h"

#include "meta/economy/reward_offers.h"
#include "meta/weapons/item_view.h"
#include "services/analytics/custom_events.h"

using engine::Ref;
using ItemState = EquipableItemData::ItemState;

namespace {

Ref<WeaponBaseItem> WeaponOf(Ref<EquipableItemData> data) { return data->ItemData.As<WeaponBaseItem>(); }

// Gives the state an item starts with in test mode. Marked entries start equipped; an unmarked one
// that is equipped now steps back to AvailableToEquip, so it doesn't compete with them. It reads
// the state the item holds before Initialize replaces it.
ItemState TestStateOf(const ItemSelector::ItemAction& entry) {
    if (entry.manuallyAvailable) return ItemState::Equipped;
    return entry.item->IsEquipped() ? ItemState::AvailableToEquip : entry.item->State();
}

}  // namespace

void ItemSelector::ItemAction::Describe(engine::Type<ItemAction>& type) {
    type.Field<&ItemAction::name>("name")
        .Field<&ItemAction::item>("item")
        .Field<&ItemAction::manuallyAvailable>("manuallyAvailable")
        .Field<&ItemAction::equipable>("equipable")
        .Field<&ItemAction::action>("action");
}

void ItemSelector::Describe(engine::Type<ItemSelector>& type) {
    type.Field<&ItemSelector::_itemList>("_itemList")
        .Field<&ItemSelector::_viewPrefab>("_viewPrefab")
        .Required()
        .Field<&ItemSelector::_grid>("_grid")
        .Field<&ItemSelector::_equipButton>("_equipButton")
        .Required()
        .Field<&ItemSelector::_equipableOnly>("_equipableOnly")
        .Field<&ItemSelector::selection>("selection")
        .Field<&ItemSelector::equipped>("equipped")
        .Operation<&ItemSelector::Equip>("Equip")
        .Operation<&ItemSelector::Select>("Select")
        .Operation<&ItemSelector::OpenForAds>("OpenForAds")
        .Operation<&ItemSelector::Disable>("Disable")
        .Operation<&ItemSelector::DisableEquipButton>("DisableEquipButton");
}

void ItemSelector::OnEnabled() { _equipButton->onClicked.Add(this, &ItemSelector::Equip); }
// Undoes the subscription from OnEnabled, so enabling the menu again doesn't make one click call
// Equip twice.
void ItemSelector::OnDisabled() { _equipButton->onClicked.RemoveAll(*this); }

engine::Routine ItemSelector::InitializeNextFrame() {
    co_await engine::NextFrame();

    // Every record is loaded before the first is announced: equipping one un-equips, and saves, the
    // others, which must not act on a state that the next load would replace.
    const bool isTest = std::ranges::any_of(_itemList, &ItemAction::manuallyAvailable);
    for (const ItemAction& entry : _itemList) entry.item->Initialize(isTest, TestStateOf(entry));

    const ItemAction* lastEquipped = nullptr;
    for (const ItemAction& entry : _itemList) {
        // The handlers are added after loading, so they miss what Initialize announces; that is
        // why OnEquipped is called directly below. They hold a reference to the entry, and
        // _selectedItem points to one too, so _itemList must not grow or be reordered afterwards.
        entry.item->OnStateChanged.Add(this, [this, &entry](ItemState state) {
            if (state == ItemState::Equipped) OnEquipped(entry);
        });
        if (entry.item->IsEquipped()) lastEquipped = &entry;
        // An entry left without a cell still has its handler and still takes part in un-equipping.
        if (entry.equipable || !_equipableOnly) CreateCell(entry);
    }
    // If the first and third items were both loaded as equipped, the third wins and the first goes
    // back to AvailableToEquip.
    if (lastEquipped) OnEquipped(*lastEquipped);
    DisableEquipButton();
}

void ItemSelector::CreateCell(const ItemAction& entry) {
    const Ref<EquipableItemData> data = entry.item;
    ItemView& cell = *_viewPrefab->Instantiate(_grid).Get<ItemView>();
    cell.Object().SetName(data->ItemData->ID);
    cell.Initialize(data->ItemData, data);

    const auto select = [self = Ref(this), data] { self->Select(data); };
    // With _equipableOnly, a tap on an available item equips it right away. Otherwise the tap
    // selects it and the equip button does the rest, and the equipped item can be selected as
    // well.
    if (_equipableOnly) {
        cell.DefineStateAction(ItemState::AvailableToEquip, [data] { data->Equip(); });
    } else {
        cell.DefineStateAction(ItemState::AvailableToEquip, select);
        cell.DefineStateAction(ItemState::Equipped, select);
    }
    cell.DefineStateAction(ItemState::AdsAvailable, [self = Ref(this), data] { self->OpenForAds(data); });
    if (!entry.equipable) cell.SetAsUnequipable();
}

void ItemSelector::OnEquipped(const ItemAction& entry) {
    // Updated before the events are raised, so that listeners find the new item as current and
    // selected.
    _currentData = _selectedData = entry.item;
    _selectedItem = &entry;
    const Ref<WeaponBaseItem> weapon = WeaponOf(entry.item);
    entry.action.Raise(weapon);
    equipped.Raise(weapon);
    selection.Raise(weapon);
    // The others announce AvailableToEquip, which the handler ignores, so this doesn't lead back
    // into OnEquipped.
    UnEquipExcept(entry);
}

void ItemSelector::Equip() {
    if (!_selectedData || _selectedData->IsEquipped() || !IsSelectionEquipable()) return;
    // The state change comes back through the handler from InitializeNextFrame, which updates
    // _currentData and un-equips the rest.
    _selectedData->Equip();
    equipped.Raise(WeaponOf(_selectedData));
    DisableEquipButton();
}

void ItemSelector::Select(Ref<EquipableItemData> data) {
    _selectedData = data;
    // The selection also needs its list entry, because the equipable flag is stored there and not
    // on the item.
    for (const ItemAction& entry : _itemList) {
        if (entry.item == data) _selectedItem = &entry;
    }
    selection.Raise(WeaponOf(data));
    // The button appears just for an item that pressing it could equip: one already equipped or
    // still locked hides it.
    ShowEquipButton(IsSelectionEquipable() && data != _currentData && data->State() == ItemState::AvailableToEquip);
}

void ItemSelector::UnEquipExcept(const ItemAction& itemAction) {
    for (const ItemAction& entry : _itemList) {
        // Compares items, not entries, so a second entry for the same item doesn't un-equip it.
        // UnEquip ignores items that aren't equipped, so they are neither announced nor saved
        // again.
        if (entry.item != itemAction.item) entry.item->UnEquip();
    }
}

void ItemSelector::OpenForAds(Ref<EquipableItemData> data) {
    // The tap itself changes nothing; the item is opened and equipped in the callback handed to
    // the offer.
    RewardOffers::Show(*this, "ads_open_weapon_main_menu", [this, data] {
        CustomEvents::SendNamePlacementParams("open_weapon", {{"result", "get_ads"}, {"placement", "main_menu"}});
        data->OpenForAdsAndEquip();
        DisableEquipButton();
    });
}

void ItemSelector::Disable() {
    Object().SetActive(false);
    _equipButton->Object().SetActive(false);
}

// Acts on the button's parent, so anything else under that parent shows and hides with it, whereas
// Disable turns off the button's own object.
void ItemSelector::ShowEquipButton(bool shown) { _equipButton->Object().Parent()->SetActive(shown); }
