/*
 * Connects scene components to the rewarded advert singleton: one asks for an advert and raises an
 * event as its reward, the others follow whether one is ready. A follower subscribes to the
 * singleton's events while enabled, and its subclass's Apply turns each change into events or into
 * objects switched on and off.
 */
#include "services/ads/rewarded_controls.h"

#include "services/ads/rewarded_ad.h"

using Ad::ADS::RewardedAd;

void RewardedInvoker::Describe(engine::Type<RewardedInvoker>& type) {
    type.Field<&RewardedInvoker::_eventName>("_eventName")
        .Field<&RewardedInvoker::onSuccess>("onSuccess")
        .Operation<&RewardedInvoker::Show>("Show");
}

void RewardedInvoker::Show() {
    const auto reward = [this] { onSuccess.Raise(); };
    if (const auto adverts = RewardedAd::Instance()) adverts->ShowRewardedAd(*this, reward, _eventName);
}

void RewardedStateFollower::OnEnabled() {
    const auto adverts = RewardedAd::Instance();
    // Without the advert singleton the follower settles on not available and subscribes to
    // nothing.
    if (!adverts) return Apply(false);
    adverts->Loaded.Add(this, [this] { Apply(true); });
    adverts->Loading.Add(this, [this] { Apply(false); });
    // The events tell of later changes only, so an advert that is already loaded has to be applied
    // here.
    if (adverts->Available()) {
        Apply(true);
    } else {
        adverts->Load();
    }
}

void RewardedStateFollower::OnDisabled() {
    const auto adverts = RewardedAd::Instance();
    if (!adverts) return;
    adverts->Loaded.RemoveAll(*this);
    adverts->Loading.RemoveAll(*this);
}

void RewardedStateEvent::Describe(engine::Type<RewardedStateEvent>& type) {
    type.Field<&RewardedStateEvent::onRewardedAvailable>("onRewardedAvailable")
        .Field<&RewardedStateEvent::onRewardedNotAvailable>("onRewardedNotAvailable");
}

void RewardedActiveStateEvent::Describe(engine::Type<RewardedActiveStateEvent>& type) {
    type.Field<&RewardedActiveStateEvent::_enabledOnAvailable>("_enabledOnAvailable")
        .Field<&RewardedActiveStateEvent::_enabledOnNotAvailable>("_enabledOnNotAvailable");
}

void RewardedActiveStateEvent::Apply(bool available) {
    // Activation comes first, so an object in both lists ends up inactive, whichever state is
    // applied.
    for (const auto& object : available ? _enabledOnAvailable : _enabledOnNotAvailable) object->SetActive(true);
    for (const auto& object : available ? _enabledOnNotAvailable : _enabledOnAvailable) object->SetActive(false);
}
