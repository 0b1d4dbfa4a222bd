/*
 * Makes the advert components known to the type registry, grouped by purpose. AdvertUnit isn't
 * listed because it is a plain member of the two full-screen formats, nor is TestPing, which has
 * nothing but static members.
 */
#include "services/register.h"

#include "services/ads/ad_network_init.h"
#include "services/ads/banner_ad.h"
#include "services/ads/connectivity.h"
#include "services/ads/interstitial_ad.h"
#include "services/ads/interstitial_pacing.h"
#include "services/ads/rewarded_ad.h"
#include "services/ads/rewarded_controls.h"

void RegisterAdvertTypes(engine::TypeRegistry& types) {
    types.Add<Ad::ADS::AdNetworkInit, Ad::ADS::RewardedAd, Ad::ADS::InterstitialAd, Ad::ADS::BannerAd>();
    types.Add<RewardedInvoker, RewardedStateEvent, RewardedActiveStateEvent>();
    types.Add<InterInvokeByFinishButton, InterInvokeByLevelFinish, InterstitialActionEvent>();
    types.Add<AdsAvailabilityDetectionOperator, AdsAvailability>();
    types.Add<InternetDetectionOperator, InternetAvailability, Ad::Tools::SettingsExtensions>();
}
