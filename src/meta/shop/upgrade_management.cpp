/*
 * Sells upgrades level by level and keeps the shop cells in step with balance and level. On
 * waking, the manager hooks up its value and redraw listeners; at the start it initializes the
 * data, the cells and the balance listener. A purchase goes from the cell's callback through
 * payment by currency or advert to one shared upgrade step, which reprices and redraws the list.
 * The upgrade data objects hold the shared state, and their price has to be recalculated before
 * affordability is judged.
 */
#include "meta/shop/upgrade_management.h"

#include <fmt/core.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "meta/economy/reward_offers.h"
#include "services/analytics/custom_events.h"

namespace {
bool CanAfford(const UpgradeItemData& upgrade) { return Economics::Instance()->Currency() >= upgrade.Price; }
std::string PlacementOf(const UpgradeItemData& upgrade) { return "upgrade_" + upgrade.ID; }
}  // namespace

void UpgradeItemView::Describe(engine::Type<UpgradeItemView>& type) {
    type.Base<ShopItemView>()
        .Field<&UpgradeItemView::_levelText>("_levelText")
        .Field<&UpgradeItemView::_currentValueText>("_currentValueText")
        .Required()
        .Field<&UpgradeItemView::_additionalValueText>("_additionalValueText")
        .Required()
        .Field<&UpgradeItemView::_progressSlider>("_progressSlider")
        .Required();
}

void UpgradeItemView::ResetView() {
    ShopItemView::ResetView();
    const auto data = Data().As<UpgradeItemData>();
    if (!data) return;

    if (_titleText) _titleText->SetText(fmt::format("{} ({})", data->Title, data->GreatLevel() + 1));
    _currentValueText->SetText(fmt::format("{}", data->CurrentValue()));
    _additionalValueText->SetText(fmt::format("+{}", data->ValueStep));
    // With a `MaxLevel` of 10 the button goes at stock level 9; bonus levels don't count towards
    // this.
    _button->Object().SetActive(!data->IsMaxed());
    // Levels gained since the last great level, bonus included: at level 47, with a threshold of
    // 20 and great level 2, this is 7, and the slider stands at 7 / 20 = 0.35.
    const int bought = data->Level() - data->GreatLevelUpThreshold * data->GreatLevel();
    _progressSlider->SetValue(static_cast<float>(bought) / static_cast<float>(data->GreatLevelUpThreshold));
}

void UpgradeManagement::UpgradeEvent::Describe(engine::Type<UpgradeEvent>& type) {
    type.Field<&UpgradeEvent::shopItemView>("shopItemView")
        .Field<&UpgradeEvent::upgradeItemData>("upgradeItemData")
        .Field<&UpgradeEvent::onUpgraded>("onUpgraded");
}

void UpgradeManagement::Describe(engine::Type<UpgradeManagement>& type) {
    type.Field<&UpgradeManagement::_upgradeEvents>("_upgradeEvents")
        .Field<&UpgradeManagement::_exclemationSign>("_exclemationSign")
        .Field<&UpgradeManagement::onItemManualUpgrade>("onItemManualUpgrade")
        .Operation<&UpgradeManagement::CheckItemsState>("CheckItemsState")
        .Operation<&UpgradeManagement::CheckHasMoneyForUpgrades>("CheckHasMoneyForUpgrades")
        .Operation<&UpgradeManagement::ResetUpgrades>("ResetUpgrades");
}

void UpgradeManagement::Wake() {
    for (const UpgradeEvent& entry : _upgradeEvents) {
        // The listener keeps a reference into `_upgradeEvents`, so the vector must not grow,
        // shrink or be reordered once this has run.
        entry.upgradeItemData->onValueChanged.Add(this, [&entry](float value) { entry.onUpgraded.Raise(value); });
        entry.upgradeItemData->onChangesDone.Add(this, &UpgradeManagement::OnChangesDoneHandler);
    }
}

void UpgradeManagement::Initialize() {
    for (const UpgradeEvent& entry : _upgradeEvents) {
        entry.upgradeItemData->Initialize();
        entry.onUpgraded.Raise(entry.upgradeItemData->CurrentValue());
        if (entry.shopItemView)
            entry.shopItemView->Initialize(entry.upgradeItemData, {this, &UpgradeManagement::OnPurchase});
    }
    // A change of balance by itself updates the sign; how the cells are sold is decided again in
    // `CheckItemsState`.
    Economics::Instance()->onCurrencyChanged.Add(this, &UpgradeManagement::CheckHasMoneyForUpgrades);
    CheckItemsState();
}

void UpgradeManagement::CheckItemsState() {
    for (const UpgradeEvent& entry : _upgradeEvents) {
        UpgradeItemData& upgrade = *entry.upgradeItemData;
        // Comes before the check for a cell, because the sign also judges entries that have none,
        // and before `CanAfford`, which reads the price.
        upgrade.RecalculatePrice();
        if (!entry.shopItemView) continue;

        // An advert is offered from level 1 on, bonus levels included: at level 0 an upgrade that
        // costs too much is just disabled.
        const bool forAdvert = !CanAfford(upgrade) && upgrade.Level() > 0 && RewardOffers::AreOpen();
        forAdvert ? upgrade.MakeForAds() : upgrade.MakeForCurrency();
        const bool obtainable = forAdvert || CanAfford(upgrade);
        obtainable ? entry.shopItemView->Enable() : entry.shopItemView->Disable();
        entry.shopItemView->ResetView();
    }
    CheckHasMoneyForUpgrades();
}

void UpgradeManagement::CheckHasMoneyForUpgrades() {
    if (!_exclemationSign) return;
    _exclemationSign->SetActive(std::ranges::any_of(
        _upgradeEvents, [](const UpgradeEvent& entry) { return CanAfford(*entry.upgradeItemData); }));
}

void UpgradeManagement::ResetUpgrades() {
    for (const UpgradeEvent& entry : _upgradeEvents) entry.upgradeItemData->ResetUpgrade();
    CheckItemsState();
}

engine::Ref<UpgradeItemData> UpgradeManagement::GetUpgradeByItem(const ShopItemData& item) const {
    for (const UpgradeEvent& entry : _upgradeEvents) {
        if (entry.upgradeItemData->ID == item.ID) return entry.upgradeItemData;
    }
    return nullptr;
}

// Redraws without repricing or choosing between currency and advert again; the data's
// `onChangesDone` leads here.
void UpgradeManagement::CheckLevel() {
    for (const UpgradeEvent& entry : _upgradeEvents) {
        if (entry.shopItemView) entry.shopItemView->ResetView();
    }
}

void UpgradeManagement::OnPurchase(engine::Ref<ShopItemView> view, bool /*preview*/) {
    // The result is dereferenced unchecked, so a cell's item must carry the ID of one of the
    // entries.
    UpgradeItemData& upgrade = *GetUpgradeByItem(*view->Data());
    if (upgrade.IsMaxed()) return;
    // The balance is compared again at the click, since it can have changed after the cell was
    // last set up.
    if (upgrade.CanBuy() && CanAfford(upgrade)) {
        BuyUpgradeForMoney(upgrade);
    } else if (upgrade.AdsOnly()) {
        BuyUpgradeForAds(upgrade);
    }
}

void UpgradeManagement::BuyUpgradeForMoney(UpgradeItemData& upgrade) {
    // Paid before upgrading, because `Upgrade` goes on to recalculate the price, and the charge
    // must be for the level being bought.
    Economics::Instance()->Reduce(upgrade.Price);
    Upgrade(upgrade, "money");
}

void UpgradeManagement::BuyUpgradeForAds(UpgradeItemData& upgrade) {
    // Holds a `Ref` rather than the parameter's reference, as the reward may come after this call
    // has returned.
    RewardOffers::Show(*this, PlacementOf(upgrade),
                       [this, offered = engine::Ref(&upgrade)] { Upgrade(*offered, "ads"); });
}

void UpgradeManagement::Upgrade(UpgradeItemData& upgrade, const char* paidWith) {
    // Checked again here because a level may have been gained while an advert was open.
    if (upgrade.IsMaxed()) return;
    upgrade.Upgrade();
    onItemManualUpgrade.Raise(upgrade);
    CheckItemsState();
    CustomEvents::SendNamePlacementParams(
        "upgrade_upgrade",
        {{"result", paidWith}, {"upgrade_id", upgrade.ID}, {"level", std::to_string(upgrade.Level())}});
}

void ButtonUpgradeAds::Describe(engine::Type<ButtonUpgradeAds>& type) {
    type.Field<&ButtonUpgradeAds::_button>("_button")
        .Required()
        .Field<&ButtonUpgradeAds::_upgradeItemData>("_upgradeItemData")
        .Required()
        .Field<&ButtonUpgradeAds::onUpgraded>("onUpgraded")
        .Field<&ButtonUpgradeAds::onMaxed>("onMaxed")
        .Operation<&ButtonUpgradeAds::Check>("Check")
        .Operation<&ButtonUpgradeAds::Upgrade>("Upgrade");
}

void ButtonUpgradeAds::Start() {
    // Hiding the object doesn't end the method: listeners still get the level from `Check`.
    if (!RewardOffers::AreOpen()) Object().SetActive(false);
    _upgradeItemData->Initialize();
    Check();
}

void ButtonUpgradeAds::Check() {
    _button->SetInteractable(!_upgradeItemData->IsMaxed());
    // Raised at each check while maxed, so listeners must bear repeats; `onUpgraded` follows in
    // either case.
    if (_upgradeItemData->IsMaxed()) onMaxed.Raise();
    onUpgraded.Raise(_upgradeItemData->Level());
}

void ButtonUpgradeAds::Upgrade() {
    if (_upgradeItemData->IsMaxed()) return;
    RewardOffers::Show(*this, PlacementOf(*_upgradeItemData), [this] {
        _upgradeItemData->Upgrade();
        Check();
    });
}

void ItemUpgradeAE::Describe(engine::Type<ItemUpgradeAE>& type) {
    type.Operation<&ItemUpgradeAE::UpgradeHandle>("UpgradeHandle");
}

void ItemUpgradeAE::UpgradeHandle(engine::Ref<UpgradeItemData> data) {
    CustomEvents::SendUpgrade(data->ID, data->Level());
}
