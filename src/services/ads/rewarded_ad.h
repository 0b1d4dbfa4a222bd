#pragma once
#include <functional>
#include <string>

#include "engine/core/run_scoped.h"
#include "foundation/framework/singleton.h"
#include "services/ads/advert_unit.h"

namespace Ad::ADS {

/// Adverts that the player chooses to watch for a reward.
class RewardedAd : public SceneSingleton<RewardedAd> {
public:
    /// Rewards are offered from this running level on.
    static inline engine::RunScoped<int> defaultAdShowLevel{3};

    static void Describe(engine::Type<RewardedAd>& type);

    RewardedAd();

    void InitializeRewardedAds();

    bool Available() const;
    /// Does nothing while a load is in progress.
    void Load();
    void LoadRewardedAd();

    /// `callback` runs once when the reward is earned, if `owner` still exists; at once when adverts
    /// are switched off. When no advert is ready it never runs, and the player must ask again.
    void ShowRewardedAd(const engine::Tracked& owner, std::function<void()> callback, std::string placement);

    engine::Event<> Loaded;
    engine::Event<> Loading;

private:
    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayFailed();
    void OnHidden();
    void OnRewardReceived();

    std::string adUnitId;
    AdvertUnit _unit;
    bool _loading = false;
    engine::Handle _receiver;
    std::function<void()> _receiverRewardCallback;
};

}  // namespace Ad::ADS
