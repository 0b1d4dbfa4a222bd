/*
 * Creates the bottom banner and shows it whenever the network reports a load. The expanded and
 * collapsed notices are passed on through static events, so listeners need no reference to a
 * banner.
 */
#include "services/ads/banner_ad.h"

#include "engine/input/input.h"
#include "engine/platform/advert_network.h"
#include "services/ads/ad_network_init.h"

namespace Ad::ADS {
namespace {

engine::BannerAdverts& Banners() { return engine::AdvertNetwork::Current().Banners(); }

}  // namespace

void BannerAd::Describe(engine::Type<BannerAd>& type) {
    type.Field<&BannerAd::adUnitId>("adUnitId")
        .Operation<&BannerAd::InitializeBannerAds>("InitializeBannerAds")
        .Operation<&BannerAd::ShowBanner>("ShowBanner");
}

float BannerAd::BannerHeight() {
    // Converts from the network's units to pixels by way of inches: on a screen with twice
    // kUnitsPerInch dots, 50 units become 100 pixels.
    return Banners().AdaptiveHeight() * engine::Screen::kDotsPerInch / engine::BannerAdverts::kUnitsPerInch;
}

void BannerAd::InitializeBannerAds() {
    // The handlers go on before Create(), so that no notice from the new banner is missed.
    Banners().onLoaded.Add(this, &BannerAd::OnLoaded);
    Banners().onExpanded.Add(this, [] { OnAdExpanded.Raise(); });
    Banners().onCollapsed.Add(this, [] { OnAdCollapsed.Raise(); });
    Banners().Create(adUnitId, engine::BannerAdverts::Position::BottomCenter);
    Banners().SetExtraParameter(adUnitId, "adaptive_banner", "true");
    Banners().SetBackgroundColor(adUnitId, engine::Color::White());
}

void BannerAd::ShowBanner() const {
    // The switch is read at each showing; a banner is created and loaded even when adverts are
    // off.
    if (AdNetworkInit::AreAdsEnabled()) Banners().Show(adUnitId);
}

void BannerAd::OnLoaded() const {
    Banners().Layout(adUnitId);  // A network lays its banner out when first asked.
    ShowBanner();
}

}  // namespace Ad::ADS
