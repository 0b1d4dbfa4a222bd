/*
 * Shows one weapon's picture, name, stat rows and purchase buttons, and carries out its upgrades.
 * A button handler notes whether the press was a fast one, then PurchaseCurrency or PurchaseAds
 * checks the request and hands over to Purchase, which changes the weapon and picks the
 * celebration. A pop-up or the animated rows then hold further purchases until a timer calls
 * UpdateView. The picture follows the compared weapon when there is one, while prices and
 * purchases concern the current weapon.
 */
#include "meta/weapons/weapon_upgrade_view.h"

#include <fmt/core.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "meta/economy/reward_offers.h"
#include "services/analytics/custom_events.h"

using engine::Ease;

namespace {
// The rows start at 0, 0.1 and 0.2 seconds.
constexpr float kSecondsBetweenRows = 0.1f;
// Counted from the start of the first row, so the last one has 0.85 seconds before UpdateView
// rewrites it.
constexpr float kRowAnimationSeconds = 1.05f;
constexpr float kPopUpRise = 40;
constexpr float kPopUpSeconds = 0.75f;
constexpr float kPopUpFadeSeconds = 0.25f;
constexpr float kPopUpHoldSeconds = 0.7505f;  // Just past its end.
}  // namespace

// Of the state, _currentWeapon is registered, while _compareWeapon, _allowedUpgrade and
// _fastUpgrade are not and start from their defaults.
void WeaponUpgradeView::Describe(engine::Type<WeaponUpgradeView>& type) {
    using Self = WeaponUpgradeView;
    type.Field<&Self::_weaponImage>("_weaponImage")
        .Field<&Self::_weaponSkinObject>("_weaponSkinObject")
        .Field<&Self::_weaponCurrentImage>("_weaponCurrentImage")
        .Field<&Self::_weaponNextImage>("_weaponNextImage")
        .Field<&Self::_weaponName>("_weaponName")
        .Field<&Self::_damage>("_damage")
        .Field<&Self::_reloadDuration>("_reloadDuration")
        .Field<&Self::_ammoCount>("_ammoCount")
        .Field<&Self::_fastPurchaseButtons>("_fastPurchaseButtons")
        .Field<&Self::_listPurchaseButtons>("_listPurchaseButtons")
        .Field<&Self::_priceTexts>("_priceTexts")
        .Field<&Self::_upgradeText>("_upgradeText")
        .Field<&Self::_fastAdsButtons>("_fastAdsButtons")
        .Field<&Self::_listAdsButtons>("_listAdsButtons")
        .Field<&Self::_buttonContainers>("_buttonContainers")
        .Field<&Self::_levelUpgradeViews>("_levelUpgradeViews")
        .Field<&Self::_starObjects>("_starObjects")
        .Field<&Self::_fastUpgradeText>("_fastUpgradeText")
        .Field<&Self::_basicView>("_basicView")
        .Field<&Self::onUpgraded>("onUpgraded")
        .Field<&Self::_currentWeapon>("_currentWeapon")
        .Operation<&Self::ChangeWeapon>("ChangeWeapon")
        .Operation<&Self::ChangeCompareWeapon>("ChangeCompareWeapon")
        .Operation<&Self::ClearCompare>("ClearCompare")
        .Operation<&Self::UpdateView>("UpdateView")
        .Operation<&Self::PurchaseCurrencyInList>("PurchaseCurrencyInList")
        .Operation<&Self::PurchaseAdsInList>("PurchaseAdsInList")
        .Operation<&Self::PurchaseCurrencyFast>("PurchaseCurrencyFast")
        .Operation<&Self::PurchaseAdsFast>("PurchaseAdsFast")
        .Operation<&Self::PurchaseCurrency>("PurchaseCurrency")
        .Operation<&Self::PurchaseAds>("PurchaseAds");
}

void WeaponUpgradeView::OnEnabled() {
    Economics::Instance()->onCurrencyChanged.Add(this, &WeaponUpgradeView::OnCurrencyChanged);
    // A basic view sells nothing, so its buttons get no click handlers.
    if (_basicView) return;
    for (const auto& button : _listPurchaseButtons)
        button->onClicked.Add(this, &WeaponUpgradeView::PurchaseCurrencyInList);
    for (const auto& button : _listAdsButtons) button->onClicked.Add(this, &WeaponUpgradeView::PurchaseAdsInList);
    for (const auto& button : _fastPurchaseButtons)
        button->onClicked.Add(this, &WeaponUpgradeView::PurchaseCurrencyFast);
    for (const auto& button : _fastAdsButtons) button->onClicked.Add(this, &WeaponUpgradeView::PurchaseAdsFast);
}

void WeaponUpgradeView::OnDisabled() {
    // The wallet may be gone by the time this view is disabled, hence the test. OnEnabled has
    // none, so the wallet must exist before the view is enabled.
    if (const auto wallet = Economics::Instance()) wallet->onCurrencyChanged.RemoveAll(*this);
    for (const Buttons* group : {&_listPurchaseButtons, &_listAdsButtons, &_fastPurchaseButtons, &_fastAdsButtons}) {
        for (const auto& button : *group) button->onClicked.RemoveAll(*this);
    }
}

void WeaponUpgradeView::ChangeWeapon(Weapon weapon) {
    _currentWeapon = weapon;
    // Passes the old comparison through the check against the new weapon. With A current and B
    // compared, changing to B leaves B current and no comparison.
    ChangeCompareWeapon(_compareWeapon);
}

void WeaponUpgradeView::ChangeCompareWeapon(Weapon weapon) {
    _compareWeapon = weapon == _currentWeapon ? nullptr : weapon;
    UpdateView();
}

// With no current weapon the stat rows and buttons keep what they last showed; a compared weapon
// alone changes just the picture, name and what goes with them.
void WeaponUpgradeView::UpdateView() {
    UpdateShownInfo();
    if (_currentWeapon && _compareWeapon) {
        UpdateCompareParametersInfo(*_currentWeapon, *_compareWeapon);
    } else if (_currentWeapon) {
        UpdateParametersInfo(*_currentWeapon);
    }
    UpdateButtonView();
}

void WeaponUpgradeView::UpdateShownInfo() {
    if (const Weapon shown = _compareWeapon ? _compareWeapon : _currentWeapon) UpdateMainInfoView(*shown);
}

void WeaponUpgradeView::UpdateMainInfoView(const WeaponBaseItem& weapon) {
    _weaponImage->SetSprite(weapon.GetCurrentSkin());
    _weaponName->SetText(weapon.Title);
    // For a basic view the skin pair, labels, pips, stars and containers are left untouched.
    if (_basicView) return;

    UpdateSkinView(weapon);
    for (const auto& label : _upgradeText) label->SetText(weapon.IsStarUpgradeState() ? "evolve gun" : "upgrade");
    for (const auto& pips : _levelUpgradeViews) {
        pips->LimitCount(weapon.CurrentNeededUpgrades());
        pips->SetActive(weapon.StepsInStar());
    }
    // A star is on while its index is below the star level: at level 2 the stars 0 and 1 are on
    // and the rest are off.
    for (int i = 0; const auto& star : _starObjects) star->SetActive(i++ < weapon.StarLevel());
    // Judged by the weapon shown, which may be the compared one, whereas UpdateButtonView judges
    // the current one.
    for (const auto& container : _buttonContainers) container->SetActive(!weapon.IsMaxed());
}

void WeaponUpgradeView::UpdateSkinView(const WeaponBaseItem& weapon) {
    // The pair of pictures appears only if the star brings a different skin. Exactly one of the
    // pair and the single picture is active after this call.
    const bool newSkinIsNext = weapon.IsStarUpgradeState() && weapon.GetNextSkin() != weapon.GetCurrentSkin();
    _weaponCurrentImage->SetSprite(weapon.GetCurrentSkin());
    _weaponNextImage->SetSprite(weapon.GetNextSkin());
    _weaponSkinObject->SetActive(newSkinIsNext);
    _weaponImage->Object().SetActive(!newSkinIsNext);
}

// Chooses between the two kinds of button. At a price of 500, a balance of 500 shows an enabled
// purchase button. A balance of 300 shows the advert button if offers are open, and otherwise a
// purchase button that is disabled but still visible.
void WeaponUpgradeView::UpdateButtonView() {
    if (_basicView || !_currentWeapon) return;
    const int price = _currentWeapon->CurrentPrice();
    // CanSell takes no account of a comparison, so it is added here: both kinds of button are
    // hidden while another weapon's picture is on view.
    const bool selling = CanSell() && !_compareWeapon;
    const bool affordable = Economics::Instance()->Currency() >= price;
    const bool forAdvert = !affordable && RewardOffers::AreOpen();

    for (const auto& label : _priceTexts) label->SetText(fmt::format("{}$", price));
    for (const Buttons* group : {&_listPurchaseButtons, &_fastPurchaseButtons}) {
        for (const auto& button : *group) {
            button->Object().SetActive(selling && !forAdvert);
            affordable ? button->Enable() : button->Disable();
        }
    }
    for (const Buttons* group : {&_listAdsButtons, &_fastAdsButtons}) {
        for (const auto& button : *group) button->Object().SetActive(selling && forAdvert);
    }
}

void WeaponUpgradeView::UpdateParametersInfo(const WeaponBaseItem& weapon) {
    _damage->UpdateView(weapon.Damage, weapon.UpgradeLevel(), weapon.FirstStarEasyUpgrade);
    _reloadDuration->UpdateView(weapon.ReloadDuration, weapon.UpgradeLevel(), weapon.FirstStarEasyUpgrade);
    _ammoCount->UpdateView(weapon.Ammo, weapon.UpgradeLevel(), weapon.FirstStarEasyUpgrade);
}

void WeaponUpgradeView::UpdateCompareParametersInfo(const WeaponBaseItem& weapon, const WeaponBaseItem& compare) {
    // Both candidates take two stats and a flag, so one member pointer, chosen once, serves all
    // three rows.
    const auto show = _basicView ? &WeaponParameterView::UpdateBasicCompare : &WeaponParameterView::UpdateCompareView;
    std::invoke(show, *_damage, weapon.Damage, compare.Damage, false);
    std::invoke(show, *_reloadDuration, weapon.ReloadDuration, compare.ReloadDuration, true);
    std::invoke(show, *_ammoCount, weapon.Ammo, compare.Ammo, false);
}

void WeaponUpgradeView::PurchaseCurrencyInList() {
    // Has to be set before the purchase, because Purchase and PurchaseStep read it to choose
    // between the rows and the pop-up.
    _fastUpgrade = false;
    PurchaseCurrency();
}

void WeaponUpgradeView::PurchaseAdsInList() {
    _fastUpgrade = false;
    PurchaseAds();
}

void WeaponUpgradeView::PurchaseCurrencyFast() {
    _fastUpgrade = true;
    PurchaseCurrency();
}

void WeaponUpgradeView::PurchaseAdsFast() {
    _fastUpgrade = true;
    PurchaseAds();
}

void WeaponUpgradeView::PurchaseCurrency() {
    // CanSell comes first because it also proves that there is a current weapon, which the price
    // check dereferences.
    if (!CanSell() || !_allowedUpgrade || Economics::Instance()->Currency() < _currentWeapon->CurrentPrice()) return;
    // Paid before the upgrade: once Purchase has moved the weapon on, CurrentPrice() would refer
    // to the following step.
    Economics::Instance()->Reduce(_currentWeapon->CurrentPrice());
    Purchase("money");
}

void WeaponUpgradeView::PurchaseAds() {
    if (!CanSell() || !_allowedUpgrade) return;
    RewardOffers::Show(*this, "ads_weapon_upgrade", [this] {
        // The weapon may have been changed, cleared or maxed since the press, so CanSell is asked
        // again before Purchase dereferences it.
        if (CanSell()) Purchase("ads");
    });
}

// Callers must have checked CanSell, since the current weapon is dereferenced here without a test.
void WeaponUpgradeView::Purchase(const char* paidWith) {
    // Listeners run before the upgrade and still see the weapon as it was.
    onUpgraded.Raise();
    WeaponBaseItem& weapon = *_currentWeapon;
    if (weapon.IsStarUpgradeState()) {
        weapon.UpgradeStar();
        // A star has no row animation. The pop-up refreshes the view when its hold ends; from the
        // list the view is refreshed at once and purchases aren't held.
        _fastUpgrade ? ShowPopUp("NEW SKIN!") : UpdateView();
    } else {
        PurchaseStep(weapon);
    }
    // The balance was announced before the step, and the rows' celebration holds the rest back:
    // the next press must not be priced and named by the one just made.
    UpdateShownInfo();
    UpdateButtonView();
    // The level is read after the upgrade, not before it.
    CustomEvents::SendNamePlacementParams(
        "weapon_upgrade",
        {{"result", paidWith}, {"weapon_id", weapon.ID}, {"level", std::to_string(weapon.UpgradeLevel())}});
}

void WeaponUpgradeView::PurchaseStep(WeaponBaseItem& weapon) {
    // Takes the step first, so the increases below are worked out from the weapon as it now
    // stands.
    weapon.Update();
    // As the rows write them, so that the pop-up and the rows promise the same.
    const auto nextIncrease = [&weapon](const WeaponParameterView& row, const WeaponBaseItem::UpgradeValue& stat) {
        return row.ShownIncrease(stat, weapon.UpgradeLevel(), weapon.FirstStarEasyUpgrade);
    };
    const float damage = nextIncrease(*_damage, weapon.Damage);
    const float reload = nextIncrease(*_reloadDuration, weapon.ReloadDuration);
    const float ammo = nextIncrease(*_ammoCount, weapon.Ammo);

    if (_fastUpgrade) {
        // Stats that don't change are left out. A reload change is formatted as it is, so -0.2
        // brings its own minus sign.
        return ShowPopUp((damage != 0 ? WithSign(damage) + " Damage\n" : "") +
                         (reload != 0 ? fmt::format("{} Reload Duration\n", reload) : "") +
                         (ammo != 0 ? WithSign(ammo) + " Ammo" : ""));
    }
    _damage->Animate(damage, weapon.Damage, 0);
    _reloadDuration->Animate(reload, weapon.ReloadDuration, kSecondsBetweenRows);
    _ammoCount->Animate(ammo, weapon.Ammo, 2 * kSecondsBetweenRows);
    HoldPurchases(kRowAnimationSeconds);
}

void WeaponUpgradeView::ShowPopUp(const std::string& text) {
    engine::RectTransform& rect = _fastUpgradeText->GetRectTransform();
    _fastUpgradeText->SetText(text);
    // The previous pop-up left the text faded out and raised by 40, so colour and position are
    // reset before the tweens start.
    _fastUpgradeText->SetColor(engine::Color::White());
    rect.SetAnchoredPosition({});
    TweenAnchoredY(*this, rect, kPopUpRise, kPopUpSeconds).SetEase(Ease::OutSine);
    // The fade starts at 0.5 seconds and ends together with the rise, at 0.75.
    DelayedCall(*this, kPopUpSeconds - kPopUpFadeSeconds,
                [this] { TweenFade(*this, _fastUpgradeText, 0, kPopUpFadeSeconds).SetEase(Ease::OutSine); });
    HoldPurchases(kPopUpHoldSeconds);
}

// Presses during the hold are turned away by PurchaseCurrency and PurchaseAds; the buttons
// themselves don't change their look for it.
void WeaponUpgradeView::HoldPurchases(float seconds) {
    _allowedUpgrade = false;
    DelayedCall(*this, seconds, [this] {
        _allowedUpgrade = true;
        // Writes the stat rows afresh, which Purchase leaves to the end of the celebration.
        UpdateView();
    });
}
