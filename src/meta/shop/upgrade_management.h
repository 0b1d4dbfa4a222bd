#pragma once
#include "meta/shop/shop_item_view.h"
#include "meta/shop/upgrade_item_data.h"

namespace engine {
class Slider;
}

/// A shop cell that also shows an upgrade's value, and how near its next rise is.
class UpgradeItemView : public ShopItemView {
public:
    static void Describe(engine::Type<UpgradeItemView>& type);

    void ResetView() override;

private:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _currentValueText;
    engine::Ref<engine::Text> _additionalValueText;
    engine::Ref<engine::Slider> _progressSlider;
};

/// Sells upgrades for currency, or for an advert when that has run out, and hands their values to the scene.
class UpgradeManagement : public engine::Component {
public:
    struct UpgradeEvent {
        static void Describe(engine::Type<UpgradeEvent>& type);

        engine::Ref<ShopItemView> shopItemView;  ///< May be empty.
        engine::Ref<UpgradeItemData> upgradeItemData;
        engine::Event<float> onUpgraded;  ///< With the value: at the start, and whenever it may have changed.
    };

    static void Describe(engine::Type<UpgradeManagement>& type);

    engine::Event<engine::Ref<UpgradeItemData>> onItemManualUpgrade;

    void Wake() override;
    void Start() override { Initialize(); }

    /// Decides how each upgrade is sold at the present balance.
    void CheckItemsState();
    void CheckHasMoneyForUpgrades();
    void ResetUpgrades();
    engine::Ref<UpgradeItemData> GetUpgradeByItem(const ShopItemData& item) const;

private:
    void Initialize();
    void OnChangesDoneHandler() { CheckLevel(); }
    void CheckLevel();
    void OnPurchase(engine::Ref<ShopItemView> view, bool preview);
    void BuyUpgradeForMoney(UpgradeItemData& upgrade);
    void BuyUpgradeForAds(UpgradeItemData& upgrade);
    void Upgrade(UpgradeItemData& upgrade, const char* paidWith);

    std::vector<UpgradeEvent> _upgradeEvents;
    engine::Ref<engine::SceneObject> _exclemationSign;
};

/// A single upgrade that is only ever given for an advert.
class ButtonUpgradeAds : public engine::Component {
public:
    static void Describe(engine::Type<ButtonUpgradeAds>& type);

    engine::Event<int> onUpgraded;  ///< With the level.
    engine::Event<> onMaxed;

    void OnEnabled() override { _button->onClicked.Add(this, &ButtonUpgradeAds::Upgrade); }
    void OnDisabled() override { _button->onClicked.RemoveAll(*this); }
    void Start() override;

    void Check();
    void Upgrade();

private:
    engine::Ref<ShopItemView::BounceButton> _button;
    engine::Ref<UpgradeItemData> _upgradeItemData;
};

/// Reports upgrades to analytics.
class ItemUpgradeAE : public engine::Component {
public:
    static void Describe(engine::Type<ItemUpgradeAE>& type);

    static void UpgradeHandle(engine::Ref<UpgradeItemData> data);
};
