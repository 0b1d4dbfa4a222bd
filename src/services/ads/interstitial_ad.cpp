/*
 * Loads, paces and shows interstitials. A request has to pass the level limit, the adverts switch
 * and the running pause before the network is asked to show anything. The network's notices then
 * drive the rest: a showing freezes game time, and its close unfreezes it, loads the next advert
 * and starts a new pause. The pacing values are shared for the run and can be set before any
 * InterstitialAd exists.
 */
#include "services/ads/interstitial_ad.h"

#include "engine/core/run_scoped.h"
#include "engine/platform/advert_network.h"
#include "engine/tween/tween.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "services/ads/ad_network_init.h"

namespace Ad::ADS {
namespace {

using Saves::SaveSystem;

constexpr std::string_view kShowedKey = "interstitial_showed";
constexpr int kUnsavedDuration = 30;  // Seconds.

/// A pacing value that can be tuned remotely, and is remembered.
struct Tunable {
    void Set(int newValue) {
        SaveSystem::Save(newValue, key);
        value = newValue;
        inited = true;
    }

    // A value set earlier in this run wins over the saved one, so a remote setting that arrives
    // before initialization isn't undone by it.
    void LoadUnlessSet(int fallback) {
        if (!inited) value = SaveSystem::Load(key, fallback);
    }

    std::string_view key;
    int value;
    bool inited = false;  ///< Set in this run.
};

struct Pacing {
    Tunable first{"firstReloadDuration", 30};
    Tunable usual{"defaultReloadDuration", 30};
    Tunable afterRewarded{"afterRewardedReloadDuration", 0};
    Tunable levelStart{"defaultLevelStart", 2};
};

engine::RunScoped<Pacing> pacing;

}  // namespace

void InterstitialAd::Describe(engine::Type<InterstitialAd>& type) {
    type.Field<&InterstitialAd::_adUnitId>("_adUnitId")
        .Operation<&InterstitialAd::InitializeInterstitialAds>("InitializeInterstitialAds")
        .Operation<&InterstitialAd::LoadInterstitial>("LoadInterstitial")
        .Operation<&InterstitialAd::Reload>("Reload")
        .Operation<&InterstitialAd::ReloadAfterRewarded>("ReloadAfterRewarded");
}

float InterstitialAd::firstReloadDuration() { return static_cast<float>(pacing->first.value); }
float InterstitialAd::defaultReloadDuration() { return static_cast<float>(pacing->usual.value); }
float InterstitialAd::afterRewardedReloadDuration() { return static_cast<float>(pacing->afterRewarded.value); }
float InterstitialAd::defaultLevelStart() { return static_cast<float>(pacing->levelStart.value); }

void InterstitialAd::SetFirstReloadDuration(int seconds) { pacing->first.Set(seconds); }
void InterstitialAd::SetDefaultReloadDuration(int seconds) { pacing->usual.Set(seconds); }
void InterstitialAd::SetAfterRewardedReloadDuration(int seconds) { pacing->afterRewarded.Set(seconds); }
void InterstitialAd::SetDefaultLevelStart(int level) { pacing->levelStart.Set(level); }

InterstitialAd::InterstitialAd() : _unit(engine::AdvertFormat::Interstitial) {}

void InterstitialAd::AfterFrame() {
    // Repeated every frame because other code may set the scale while the advert is up.
    if (_showing) engine::Time::SetScale(0);
}

void InterstitialAd::InitializeInterstitialAds() {
    // With nothing saved, all three become 30, even afterRewarded, whose built-in 0 holds only
    // until this runs.
    for (Tunable* duration : {&pacing->first, &pacing->usual, &pacing->afterRewarded})
        duration->LoadUnlessSet(kUnsavedDuration);
    // Its own built-in value is the fallback here, as a level isn't a duration.
    pacing->levelStart.LoadUnlessSet(pacing->levelStart.value);

    engine::FullScreenAdverts& network = _unit.Network();
    network.onLoaded.Add(this, [this] { _unit.ResetRetries(); });
    network.onLoadFailed.Add(this, &InterstitialAd::OnLoadFailed);
    network.onDisplayed.Add(this, &InterstitialAd::OnDisplayed);
    network.onClicked.Add(this, [this] { _unit.SetClicked(true); });
    network.onHidden.Add(this, &InterstitialAd::OnHidden);
    network.onDisplayFailed.Add(this, &InterstitialAd::OnDisplayFailed);
    // Comes after the handlers, so that the answer to this first load is heard.
    LoadInterstitial();

    // The duration is copied, so a later SetDefaultReloadDuration() takes effect on it only when
    // the next interstitial closes.
    _currentReloadDuration = SaveSystem::Load(kShowedKey, 0) == 1 ? defaultReloadDuration() : firstReloadDuration();
    Reload();
}

bool InterstitialAd::Available() const { return _unit.Network().IsReady(_adUnitId); }

void InterstitialAd::LoadInterstitial() {
    _unit.Network().Load(_adUnitId);
    // A click belongs to one showing, so the flag is cleared for the next advert.
    _unit.SetClicked(false);
}

void InterstitialAd::ShowInterstitial(std::string placement, bool withoutDelay) {
    // The start level itself is still refused: with 2, running level 3 is the first to get an
    // interstitial.
    if (LevelManagement::RunningLevel() <= pacing->levelStart.value || !AdNetworkInit::AreAdsEnabled()) return;
    _unit.SetPlacement(std::move(placement));
    if (_reloading && !withoutDelay) return;
    // Reported only for requests that got past the level, the switch and the pause, so the event
    // tells how often an advert was missing when one was wanted.
    _unit.ReportAvailability(Available());
    if (Available()) _unit.Network().Show(_adUnitId);
}

void InterstitialAd::ShowWithLimitation(int level, std::string placement) {
    // An additional test on the caller's level; ShowInterstitial() still applies its own to the
    // running level.
    if (level >= pacing->levelStart.value) ShowInterstitial(std::move(placement));
}

void InterstitialAd::Delay(float seconds) {
    _reloading = true;
    // Earlier calls aren't cancelled: if 30-second pauses start at 0 and at 20 seconds, the flag
    // clears at 30, not at 50.
    engine::DelayedCall(*this, seconds, [this] { _reloading = false; });
}

void InterstitialAd::SetShowing(bool showing) {
    _showing = showing;
    // Closing always sets the scale to 1, not to what it was before the advert.
    engine::Time::SetScale(showing ? 0 : 1);
}

void InterstitialAd::OnLoadFailed() {
    // Each failure in a row lengthens the wait, until a successful load resets the count.
    CallLater(_unit.NextRetryDelay(), [this] { LoadInterstitial(); });
}

void InterstitialAd::OnDisplayed() {
    _unit.ReportDisplay(true);
    SetShowing(true);
}

void InterstitialAd::OnDisplayFailed() {
    _unit.ReportDisplay(false);
    SetShowing(false);
    // No pause is started, as the player saw no advert.
    LoadInterstitial();
}

void InterstitialAd::OnHidden() {
    // Has to precede LoadInterstitial(), which clears the click flag that this report reads.
    _unit.ReportWatched();
    SetShowing(false);
    LoadInterstitial();
    // Remembered across runs, so the first-advert pause is used only until one interstitial has
    // closed on the device.
    SaveSystem::Save(1, kShowedKey);
    _currentReloadDuration = defaultReloadDuration();
    Reload();
}

}  // namespace Ad::ADS
