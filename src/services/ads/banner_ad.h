#pragma once
#include <string>

#include "engine/scene/component.h"

namespace Ad::ADS {

/// The banner along the bottom of the screen, shown as soon as it has loaded.
class BannerAd : public engine::Component {
public:
    static inline engine::Event<> OnAdExpanded;
    static inline engine::Event<> OnAdCollapsed;

    static void Describe(engine::Type<BannerAd>& type);
    /// Screen pixels.
    static float BannerHeight();

    void InitializeBannerAds();
    void ShowBanner() const;

private:
    void OnLoaded() const;

    std::string adUnitId;
};

}  // namespace Ad::ADS
