/*
 * Keeps a rewarded advert loaded and pays out the reward for watching it. ShowRewardedAd() stores
 * the caller's callback, and the network's reward notice later takes it out and runs it. Every
 * outcome of a showing or a load leads to another load, and both closing and rewarding hold
 * interstitials back for a while.
 */
#include "services/ads/rewarded_ad.h"

#include "engine/core/log.h"
#include "engine/platform/advert_network.h"
#include "services/ads/ad_network_init.h"
#include "services/ads/interstitial_ad.h"

namespace Ad::ADS {

void RewardedAd::Describe(engine::Type<RewardedAd>& type) {
    type.Field<&RewardedAd::adUnitId>("adUnitId")
        .Operation<&RewardedAd::InitializeRewardedAds>("InitializeRewardedAds")
        .Operation<&RewardedAd::Load>("Load")
        .Operation<&RewardedAd::LoadRewardedAd>("LoadRewardedAd");
}

RewardedAd::RewardedAd() : _unit(engine::AdvertFormat::Rewarded) {}

void RewardedAd::InitializeRewardedAds() {
    engine::FullScreenAdverts& network = _unit.Network();
    network.onLoaded.Add(this, &RewardedAd::OnLoaded);
    network.onLoadFailed.Add(this, &RewardedAd::OnLoadFailed);
    network.onDisplayed.Add(this, [this] { _unit.ReportDisplay(true); });
    network.onClicked.Add(this, [this] { _unit.SetClicked(true); });
    network.onHidden.Add(this, &RewardedAd::OnHidden);
    network.onDisplayFailed.Add(this, &RewardedAd::OnDisplayFailed);
    network.onRewardReceived.Add(this, &RewardedAd::OnRewardReceived);
    // A load asked for before now may have been answered with nobody listening.
    _loading = false;
    LoadRewardedAd();
}

bool RewardedAd::Available() const { return _unit.Network().IsReady(adUnitId); }

void RewardedAd::Load() {
    // Sets the flag and tests its old value in one step; OnLoaded() and OnLoadFailed() clear it
    // again.
    if (std::exchange(_loading, true)) return;
    Loading.Raise();
    _unit.Network().Load(adUnitId);
}

void RewardedAd::LoadRewardedAd() {
    Load();
    _unit.SetClicked(false);
}

void RewardedAd::ShowRewardedAd(const engine::Tracked& owner, std::function<void()> callback, std::string placement) {
    engine::Log("ShowRewardedAd");
    // Comes before the reports, so a reward granted without an advert leaves no advert events.
    if (!AdNetworkInit::AreAdsEnabled()) return callback();

    const bool available = Available();
    _unit.SetPlacement(std::move(placement));
    _unit.ReportAvailability(available);
    if (!available) return _unit.Network().Load(adUnitId);
    // Stored only once an advert is ready, so a refused request doesn't displace an earlier
    // callback.
    _receiver = owner.Identity();
    _receiverRewardCallback = std::move(callback);
    _unit.Network().Show(adUnitId);
}

void RewardedAd::OnLoaded() {
    // Cleared before Loaded is raised, so that a listener may call Load() and have it work.
    _loading = false;
    Loaded.Raise();
    _unit.ResetRetries();
}

void RewardedAd::OnLoadFailed() {
    // Without this the retry would be turned away by Load() as already in progress.
    _loading = false;
    CallLater(_unit.NextRetryDelay(), [this] { LoadRewardedAd(); });
}

void RewardedAd::OnDisplayFailed() {
    _unit.ReportDisplay(false);
    // The advert never appeared, so its callback must not be left for a later reward to run.
    _receiverRewardCallback = nullptr;
    LoadRewardedAd();
}

void RewardedAd::OnHidden() {
    // Reads the click flag, which LoadRewardedAd() clears below.
    _unit.ReportWatched();
    if (const auto interstitial = InterstitialAd::Instance()) interstitial->Reload();
    LoadRewardedAd();
}

void RewardedAd::OnRewardReceived() {
    const auto interstitial = InterstitialAd::Instance();
    if (interstitial) interstitial->ReloadAfterRewarded();
    // Taken out before it runs, so a repeated notice grants nothing, and a callback that asks for
    // another advert can store a new one.
    const std::function<void()> grant = std::exchange(_receiverRewardCallback, nullptr);
    if (grant && _receiver.IsAlive()) engine::Guarded(_receiver, grant);
    // Adds a second pause to the one above, and the shorter decides: with 10 and 30 seconds,
    // interstitials are held back for 10.
    if (interstitial) interstitial->Reload();
}

}  // namespace Ad::ADS
