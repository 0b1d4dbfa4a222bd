/*
 * Builds a cell for each item, handles the presses on them, and keeps one item worn. Presses
 * arrive in OnItemPurchase, which leads to a preview, Equip or Buy; buying ends in equipping.
 * Select and Try take the other items off, announce the new one and finish with CheckItemsState,
 * so that all cells match the new states and balance.
 */
#include "meta/shop/shop_management.h"

#include "foundation/shell/economics.h"
#include "meta/shop/shop_item_view.h"

namespace {
// A balance equal to the price is enough.
bool CanAfford(const ShopItemData& item) { return Economics::Instance()->Currency() >= item.Price; }
}  // namespace

void ShopManagement::Describe(engine::Type<ShopManagement>& type) {
    type.Field<&ShopManagement::_shopItemView>("_shopItemView")
        .Required()
        .Field<&ShopManagement::_itemParent>("_itemParent")
        .Field<&ShopManagement::_shopItemData>("_shopItemData")
        .Field<&ShopManagement::OnItemSelected>("OnItemSelected")
        .Field<&ShopManagement::OnItemSelectedOnStart>("OnItemSelectedOnStart")
        .Field<&ShopManagement::OnItemBought>("OnItemBought")
        .Operation<&ShopManagement::Buy>("Buy")
        .Operation<&ShopManagement::Equip>("Equip")
        .Operation<&ShopManagement::Try>("Try")
        .Operation<&ShopManagement::EquipPreview>("EquipPreview")
        .Operation<&ShopManagement::GetAds>("GetAds")
        .Operation<&ShopManagement::ResetPreview>("ResetPreview")
        .Operation<&ShopManagement::CheckItemsState>("CheckItemsState");
}

void ShopManagement::Initialize() {
    // All states are loaded before any cell is made, since a cell draws its item's state as soon
    // as it is initialized.
    for (const Item& item : _shopItemData) item->Load();
    for (const Item& item : _shopItemData) {
        engine::SceneObject& cell = _shopItemView->Instantiate(_itemParent);
        cell.SetName(item->ID);
        _shopItemViewInstances.push_back(cell.Get<ShopItemView>());
        _shopItemViewInstances.back()->Initialize(item, {this, &ShopManagement::OnItemPurchase});
    }

    // A save that was lost gives an item its default, which may be worn: the player's choice wins over that.
    auto equipped = std::ranges::find_if(_shopItemData, [](const Item& item) { return item->SavedAsEquipped(); });
    // If the first item is worn by default and the second by a saved choice, both are Equipped,
    // but only the second passes the search above. This fallback runs when no choice was saved.
    if (equipped == _shopItemData.end()) {
        equipped = std::ranges::find_if(_shopItemData, [](const Item& item) { return item->Equipped(); });
    }
    if (equipped != _shopItemData.end()) {
        Select(*equipped, OnItemSelectedOnStart);
    } else {
        // Select would have refreshed the cells; with nothing worn, it has to be done here.
        CheckItemsState();
    }
}

void ShopManagement::OnItemPurchase(engine::Ref<ShopItemView> view, bool preview) {
    const Item item = view->Data();
    if (preview) {
        EquipPreview(view);
    } else if (item->CanEquip()) {
        Equip(item);
    } else if (item->CanBuy()) {
        Buy(item);
    }
}

void ShopManagement::Buy(Item item) {
    const bool onSale = item->CanBuy() || item->AdsOnly();
    // Checking the state first keeps an owned item from being paid for again.
    if (!onSale || !CanAfford(*item)) return;
    OnItemBought.Raise(item);
    Economics::Instance()->Reduce(item->Price);
    // Has to come before Equip, which ignores an item that isn't AvailableToEquip yet.
    item->Get();
    Equip(item);
}

void ShopManagement::Try(Item item) {
    UnEquipExcept(item);
    item->Try();
    OnItemSelected.Raise(item);
    CheckItemsState();
}

void ShopManagement::Select(Item item, const engine::Event<Item>& announcement) {
    UnEquipExcept(item);
    // Does nothing for an item already worn, yet the announcement below is still raised.
    // Initialize relies on that to show the worn item at the start.
    item->Equip();
    announcement.Raise(item);
    CheckItemsState();
}

void ShopManagement::UnEquipExcept(Item item) {
    for (const Item& other : _shopItemData) {
        // Compared by ID, the same key that the save uses. UnEquip ignores items that aren't worn,
        // so only a worn one is changed and saved.
        if (other->ID != item->ID) other->UnEquip();
    }
}

// Only the event is raised: looking at an item changes no state and saves nothing.
void ShopManagement::EquipPreview(engine::Ref<ShopItemView> view) { OnItemSelectedOnStart.Raise(view->Data()); }

void ShopManagement::ResetPreview() {
    for (const engine::Ref<ShopItemView>& view : _shopItemViewInstances) {
        if (view->Data()->Equipped()) EquipPreview(view);
    }
}

void ShopManagement::CheckItemsState() {
    for (const engine::Ref<ShopItemView>& view : _shopItemViewInstances) {
        if (view->Data()->CanBuy() && !CanAfford(*view->Data())) {
            view->Disable();
        } else {
            view->Enable();
        }
        // Comes after Enable and Disable, because it disables the worn item's button and colours
        // only a button that can be pressed.
        view->ResetView();
    }
}

void ShopItemRelay::Describe(engine::Type<ShopItemRelay>& type) {
    type.Field<&ShopItemRelay::onShown>("onShown").Operation<&ShopItemRelay::Show>("Show");
}
