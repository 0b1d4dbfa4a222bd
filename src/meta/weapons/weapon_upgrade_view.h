#pragma once
#include "meta/ui-kit/bounce_button.h"
#include "meta/weapons/weapon_parameter_view.h"

/// Shows a weapon, or compares it with another, and sells its next step for currency or an advert.
/// The "list" buttons are those of the weapons screen, the "fast" ones those of the start screen.
class WeaponUpgradeView : public engine::Component {
public:
    using Weapon = engine::Ref<WeaponBaseItem>;

    static void Describe(engine::Type<WeaponUpgradeView>& type);

    engine::Event<> onUpgraded;  ///< As a purchase begins.

    void OnEnabled() override;
    void OnDisabled() override;

    void ChangeWeapon(Weapon weapon);
    /// Comparing a weapon with itself ends the comparison.
    void ChangeCompareWeapon(Weapon weapon);
    void ClearCompare() { ChangeCompareWeapon(nullptr); }
    void UpdateView();

    void PurchaseCurrencyInList();
    void PurchaseAdsInList();
    void PurchaseCurrencyFast();
    void PurchaseAdsFast();
    /// These two celebrate as the last button that was pressed does.
    void PurchaseCurrency();
    void PurchaseAds();

private:
    using Buttons = std::vector<engine::Ref<Usable::BounceButton::Scripts::BounceButton>>;

    void OnCurrencyChanged() { UpdateButtonView(); }
    /// The picture, name, pips, stars and labels of the weapon compared, or else of the current one.
    void UpdateShownInfo();
    void UpdateMainInfoView(const WeaponBaseItem& weapon);
    void UpdateSkinView(const WeaponBaseItem& weapon);
    void UpdateButtonView();
    void UpdateParametersInfo(const WeaponBaseItem& weapon);
    void UpdateCompareParametersInfo(const WeaponBaseItem& weapon, const WeaponBaseItem& compare);

    bool CanSell() const { return _currentWeapon && !_basicView && !_currentWeapon->IsMaxed(); }
    void Purchase(const char* paidWith);
    void PurchaseStep(WeaponBaseItem& weapon);
    void ShowPopUp(const std::string& text);
    /// Sells nothing for that long, and then shows the weapon anew.
    void HoldPurchases(float seconds);

    engine::Ref<engine::Image> _weaponImage;
    engine::Ref<engine::SceneObject> _weaponSkinObject;  ///< Takes the picture's place before a star.
    engine::Ref<engine::Image> _weaponCurrentImage, _weaponNextImage;
    engine::Ref<engine::Text> _weaponName;
    engine::Ref<WeaponParameterView> _damage, _reloadDuration, _ammoCount;
    Buttons _fastPurchaseButtons, _listPurchaseButtons, _fastAdsButtons, _listAdsButtons;
    std::vector<engine::Ref<engine::Text>> _priceTexts, _upgradeText;
    std::vector<engine::Ref<engine::SceneObject>> _buttonContainers;
    std::vector<engine::Ref<WeaponLevelUpgradeView>> _levelUpgradeViews;
    std::vector<engine::Ref<engine::SceneObject>> _starObjects;
    engine::Ref<engine::Text> _fastUpgradeText;
    bool _basicView = false;  ///< Information only.

    Weapon _currentWeapon, _compareWeapon;
    bool _allowedUpgrade = true;
    bool _fastUpgrade = true;
};
