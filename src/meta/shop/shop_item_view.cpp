/*
 * Draws one shop cell from its item's state and passes presses to the shop's callback. Initialize
 * ties the cell to an item and its buttons; ResetView redraws it and has to be called again after
 * the item changes. The cell never changes the item itself: Purchase and Preview only report, and
 * the callback decides.
 */
#include "meta/shop/shop_item_view.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/shell/level_management.h"
#include "meta/economy/currency_format.h"

namespace {
/// On this level a button that has just turned into an advert waits, so that quick taps don't start one.
constexpr int kFirstShoppingLevel = 2;
constexpr float kSecondsBeforeAdvertPress = 1;
}  // namespace

void ShopItemView::ButtonGroup::Describe(engine::Type<ButtonGroup>& type) {
    type.Field<&ButtonGroup::colorSet>("colorSet").Field<&ButtonGroup::activeObject>("activeObject");
}

void ShopItemView::Describe(engine::Type<ShopItemView>& type) {
    // Only _button is required. The icon, texts and preview button may be absent, which is why
    // they are checked before use.
    type.Field<&ShopItemView::_itemIcon>("_itemIcon")
        .Field<&ShopItemView::_itemPriceText>("_itemPriceText")
        .Field<&ShopItemView::_titleText>("_titleText")
        .Field<&ShopItemView::_button>("_button")
        .Required()
        .Field<&ShopItemView::_previewButton>("_previewButton")
        .Field<&ShopItemView::_purchaseButtonSetup>("_purchaseButtonSetup")
        .Field<&ShopItemView::_equipButtonSetup>("_equipButtonSetup")
        .Field<&ShopItemView::_equippedButtonSetup>("_equippedButtonSetup")
        .Field<&ShopItemView::_adsButtonSetup>("_adsButtonSetup")
        .Operation<&ShopItemView::ShowPurchaseButton>("ShowPurchaseButton")
        .Operation<&ShopItemView::ShowEquipButton>("ShowEquipButton")
        .Operation<&ShopItemView::ShowAdsButton>("ShowAdsButton")
        .Operation<&ShopItemView::ShowEquippedButton>("ShowEquippedButton")
        .Operation<&ShopItemView::Purchase>("Purchase")
        .Operation<&ShopItemView::Preview>("Preview")
        .Operation<&ShopItemView::ResetView>("ResetView")
        .Operation<&ShopItemView::Enable>("Enable")
        .Operation<&ShopItemView::Disable>("Disable")
        .Operation<&ShopItemView::Hide>("Hide");
}

void ShopItemView::Initialize(engine::Ref<ShopItemData> shopItemData, PurchaseCallback onPurchase) {
    _shopItemData = shopItemData;
    _onPurchase = std::move(onPurchase);
    // Removing first lets a cell be initialized again without one press counting twice.
    _button->onClicked.RemoveAll(*this);
    _button->onClicked.Add(this, &ShopItemView::Purchase);
    if (_previewButton) {
        _previewButton->onClick.RemoveAll(*this);
        _previewButton->onClick.Add(this, &ShopItemView::Preview);
    }
    ResetView();
}

void ShopItemView::ResetView() {
    if (!_shopItemData) return;
    if (_itemIcon) _itemIcon->SetSprite(_shopItemData->Sprite);
    if (_itemPriceText) _itemPriceText->SetText(CurrencyFormatHelper::FormatMoney(_shopItemData->Price));
    if (_titleText) _titleText->SetText(_shopItemData->Title);

    using enum ShopItemData::State;
    switch (_shopItemData->ItemState) {
        case NotAvailable:
            // The button stays hidden until ShowActiveObject turns it on again for another state.
            return Hide();
        case AvailableToBuy:
            return ShowGroup(_purchaseButtonSetup);
        case AvailableToEquip:
            return ShowGroup(_equipButtonSetup);
        case AvailableToAds:
            return ShowGroup(_adsButtonSetup);
        case Equipped:
        case TryEquipped:
            // A worn item can't be pressed. ResetView never enables the button again, so
            // ShopManagement::CheckItemsState calls Enable before it, not after.
            Disable();
            return ShowEquippedButton();
        case AvailableToAdsOnly:
            return;
    }
}

void ShopItemView::Frame() {
    // May end slightly below 0, which Purchase treats as no wait.
    if (_pressAvailabilityTime > 0) _pressAvailabilityTime -= engine::Time::Delta();
}

void ShopItemView::ShowGroup(const ButtonGroup& group) {
    ShowActiveObject(group.activeObject);
    // A disabled button keeps the colours it has, so the state's colours don't make it look ready
    // to press.
    if (_button->interactable) _button->ChangeColor(group.colorSet);
}

void ShopItemView::ShowActiveObject(engine::Ref<engine::SceneObject> object) {
    _button->Object().SetActive(true);
    for (const ButtonGroup* group :
         {&_purchaseButtonSetup, &_equipButtonSetup, &_equippedButtonSetup, &_adsButtonSetup}) {
        // Matched by name, so groups may share one object, or use different objects of the same
        // name, and these show together. With no object given, all of them are hidden.
        if (group->activeObject)
            group->activeObject->SetActive(object && group->activeObject->Name() == object->Name());
    }
}

void ShopItemView::Purchase() {
    if (_pressAvailabilityTime > 0 || !_onPurchase) return;
    // Noted before the callback, which may change the item's state. A press in any other state,
    // such as one to equip, leaves the earlier note standing.
    if (_shopItemData->CanBuy() || _shopItemData->AdsOnly()) _lastPurchaseWasForMoney = _shopItemData->CanBuy();
    _onPurchase(this, false);
    // On level 2, a press pays for an item and the callback leaves it AvailableToAds: presses are
    // then ignored for one second. After a press that was itself for an advert the note is false,
    // so no wait follows.
    if (_lastPurchaseWasForMoney && LevelManagement::RunningLevel() == kFirstShoppingLevel &&
        _shopItemData->AdsOnly()) {
        _pressAvailabilityTime = kSecondsBeforeAdvertPress;
    }
}

void ShopItemView::Preview() {
    engine::Log("Preview");
    if (_onPurchase) _onPurchase(this, true);
}
