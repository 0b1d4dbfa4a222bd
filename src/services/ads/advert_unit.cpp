/*
 * Holds the bookkeeping that a full-screen front end needs around its showings. The front end sets
 * the placement and the click flag as things happen, and the report methods read both when they
 * build an event. All three reports go through ReportAdEvent.
 */
#include "services/ads/advert_unit.h"

#include "engine/platform/advert_network.h"
#include "services/ads/connectivity.h"
#include "services/analytics/custom_events.h"

namespace Ad::ADS {
namespace {
constexpr int kMostDoublings = 6;
}

engine::FullScreenAdverts& AdvertUnit::Network() const { return engine::AdvertNetwork::Current().FullScreen(_format); }

float AdvertUnit::NextRetryDelay() {
    // Raised before the shift, so the first failure gives 1 << 1 = 2 seconds; from the sixth on,
    // the cap keeps it at 64.
    _retryAttempts = std::min(_retryAttempts + 1, kMostDoublings);
    return static_cast<float>(1 << _retryAttempts);
}

void AdvertUnit::ReportAvailability(bool available) const {
    ReportAdEvent("video_ads_available", available ? "success" : "not_available");
}

void AdvertUnit::ReportDisplay(bool displayed) const {
    ReportAdEvent("video_ads_started", displayed ? "start" : "fail");
}

void AdvertUnit::ReportWatched() const {
    ReportAdEvent("video_ads_watch", _isClicked ? "clicked" : "watched", {{"level_number", 0}});
}

void AdvertUnit::ReportAdEvent(const std::string& eventName, const std::string& result,
                               const engine::AnalyticsParameters& other) const {
    engine::AnalyticsParameters parameters = {
        {"ad_type", _format == engine::AdvertFormat::Rewarded ? "rewarded" : "interstitial"},
        {"placement", _placement},
        {"result", result},
    };
    // Without a checker the parameter is left out, so "unknown" isn't reported as offline.
    if (const auto checker = Tools::SettingsExtensions::Instance())
        parameters.push_back({"connection", checker->IsConnected()});
    parameters.insert(parameters.end(), other.begin(), other.end());
    CustomEvents::SendEvent(eventName, parameters);
}

}  // namespace Ad::ADS
