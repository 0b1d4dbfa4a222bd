/*
 * Turns the network's notices about rewarded adverts into available and not available events. The
 * operator listens to the network while enabled, and each AdsAvailability relays what it
 * announces.
 */
#include "services/ads/availability.h"

#include "engine/platform/advert_network.h"
#include "services/ads/rewarded_ad.h"

namespace {

engine::FullScreenAdverts& Rewarded() {
    return engine::AdvertNetwork::Current().FullScreen(engine::AdvertFormat::Rewarded);
}

}  // namespace

bool AdsAvailabilityDetectionOperator::Check() {
    const auto adverts = Ad::ADS::RewardedAd::Instance();
    return adverts && adverts->Available();
}

void AdsAvailabilityDetectionOperator::OnEnabled() {
    Rewarded().onLoaded.Add(this, &AdsAvailabilityDetectionOperator::OnNotice);
    Rewarded().onHidden.Add(this, &AdsAvailabilityDetectionOperator::OnNotice);
}

void AdsAvailabilityDetectionOperator::OnDisabled() {
    Rewarded().onLoaded.RemoveAll(*this);
    Rewarded().onHidden.RemoveAll(*this);
}

// A closed advert is normally used up, so readiness is asked afresh for the unit named in the
// notice.
void AdsAvailabilityDetectionOperator::OnNotice(const std::string& unit) const { Announce(Rewarded().IsReady(unit)); }

void AdsAvailability::OnEnabled() {
    (AdsAvailabilityDetectionOperator::Check() ? onAvailable : onNotAvailable).Raise();
    AvailabilityRelay::OnEnabled();
}
