#pragma once
#include <string>

#include "engine/platform/analytics.h"

namespace engine {
class FullScreenAdverts;
enum class AdvertFormat;
}  // namespace engine

namespace Ad::ADS {

/// One unit of a full-screen advert format, with what both front ends do alike: the back-off
/// after a failed load, and the analytics events of a showing.
class AdvertUnit {
public:
    explicit AdvertUnit(engine::AdvertFormat format) : _format(format) {}

    engine::FullScreenAdverts& Network() const;

    /// Seconds until the next try: 2, 4, 8 and so on up to 64.
    float NextRetryDelay();
    void ResetRetries() { _retryAttempts = 0; }

    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    void SetClicked(bool clicked) { _isClicked = clicked; }

    void ReportAvailability(bool available) const;
    void ReportDisplay(bool displayed) const;
    void ReportWatched() const;

private:
    void ReportAdEvent(const std::string& eventName, const std::string& result,
                       const engine::AnalyticsParameters& other = {}) const;

    engine::AdvertFormat _format;
    int _retryAttempts = 0;
    bool _isClicked = false;
    std::string _placement;
};

}  // namespace Ad::ADS
