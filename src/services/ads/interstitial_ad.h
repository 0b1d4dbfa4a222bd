#pragma once
#include <string>

#include "foundation/framework/singleton.h"
#include "services/ads/advert_unit.h"

namespace Ad::ADS {

/// Full-screen adverts between levels: never on the first levels, nor soon after another advert.
/// Game time stands still while one shows.
class InterstitialAd : public SceneSingleton<InterstitialAd> {
public:
    static void Describe(engine::Type<InterstitialAd>& type);

    /// The pause before a device's first interstitial, after each one, and after a reward.
    static float firstReloadDuration();
    static float defaultReloadDuration();
    static float afterRewardedReloadDuration();
    /// Interstitials show only above this running level.
    static float defaultLevelStart();
    /// Each is saved, and holds over what was saved before.
    static void SetFirstReloadDuration(int seconds);
    static void SetDefaultReloadDuration(int seconds);
    static void SetAfterRewardedReloadDuration(int seconds);
    static void SetDefaultLevelStart(int level);

    InterstitialAd();

    /// Whatever restores the time behind an advert, as a level load does, has to wait for it to close.
    void AfterFrame() override;

    void InitializeInterstitialAds();

    bool Available() const;
    void LoadInterstitial();
    /// `withoutDelay` overrides a running pause.
    void ShowInterstitial(std::string placement, bool withoutDelay = false);
    void ShowWithLimitation(int level, std::string placement);

    /// These start a pause.
    void Reload() { Delay(_currentReloadDuration); }
    void ReloadAfterRewarded() { Delay(afterRewardedReloadDuration()); }

private:
    /// Whichever pending pause ends first lifts them all.
    void Delay(float seconds);

    void SetShowing(bool showing);
    void OnLoadFailed();
    void OnDisplayed();
    void OnDisplayFailed();
    void OnHidden();

    std::string _adUnitId;
    AdvertUnit _unit;
    float _currentReloadDuration = 0;
    bool _reloading = false;
    bool _showing = false;
};

}  // namespace Ad::ADS
