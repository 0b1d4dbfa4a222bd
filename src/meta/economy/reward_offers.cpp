/*
 * Gates advert offers by level and passes requests to the advert front end. Show doesn't apply the
 * gate; callers ask AreOpen themselves.
 */
#include "meta/economy/reward_offers.h"

#include "foundation/shell/level_management.h"
#include "services/ads/rewarded_ad.h"

using Ad::ADS::RewardedAd;

// The threshold level itself already counts as open.
bool RewardOffers::AreOpen() { return LevelManagement::RunningLevel() >= *RewardedAd::defaultAdShowLevel; }

void RewardOffers::Show(const engine::Tracked& owner, const std::string& placement, std::function<void()> onReward) {
    if (const auto adverts = RewardedAd::Instance()) adverts->ShowRewardedAd(owner, std::move(onReward), placement);
}
