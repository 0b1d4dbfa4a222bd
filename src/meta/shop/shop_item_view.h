#pragma once
#include "foundation/framework/owned_function.h"
#include "meta/shop/shop_item_data.h"
#include "meta/ui-kit/bounce_button.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// One cell of a shop.
class ShopItemView : public engine::Component {
public:
    using BounceButton = Usable::BounceButton::Scripts::BounceButton;
    /// Given the cell, and whether the player only wants to look.
    using PurchaseCallback = Vantor::OwnedFunction<void(engine::Ref<ShopItemView>, bool)>;

    /// How the button looks in one state.
    struct ButtonGroup {
        static void Describe(engine::Type<ButtonGroup>& type);

        BounceButton::ColorSet colorSet;
        engine::Ref<engine::SceneObject> activeObject;
    };

    static void Describe(engine::Type<ShopItemView>& type);

    engine::Ref<ShopItemData> Data() const { return _shopItemData; }

    virtual void Initialize(engine::Ref<ShopItemData> shopItemData, PurchaseCallback onPurchase);
    virtual void ResetView();
    void Frame() override;

    void Enable() { _button->Enable(); }
    void Disable() { _button->Disable(); }
    void Hide() { _button->Object().SetActive(false); }

    /// Shows the button with the state objects of that name, and hides the rest.
    void ShowActiveObject(engine::Ref<engine::SceneObject> object);
    void ShowPurchaseButton() { ShowActiveObject(_purchaseButtonSetup.activeObject); }
    void ShowEquipButton() { ShowActiveObject(_equipButtonSetup.activeObject); }
    void ShowAdsButton() { ShowActiveObject(_adsButtonSetup.activeObject); }
    void ShowEquippedButton() { ShowActiveObject(_equippedButtonSetup.activeObject); }

    void Purchase();
    void Preview();

protected:
    engine::Ref<engine::Text> _titleText;
    engine::Ref<BounceButton> _button;

private:
    void ShowGroup(const ButtonGroup& group);

    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::Text> _itemPriceText;
    engine::Ref<engine::Button> _previewButton;
    ButtonGroup _purchaseButtonSetup, _equipButtonSetup, _equippedButtonSetup, _adsButtonSetup;
    engine::Ref<ShopItemData> _shopItemData;
    PurchaseCallback _onPurchase;
    float _pressAvailabilityTime = 0;  ///< Seconds for which presses are still ignored.
    bool _lastPurchaseWasForMoney = false;
};
