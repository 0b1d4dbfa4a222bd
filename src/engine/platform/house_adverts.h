#pragma once
#include "engine/platform/advert_network.h"
#include "engine/scene/system.h"

namespace engine {

/// The built-in advert network. It needs no account and no connection, and shows the templates in
/// `services/adverts/`, but otherwise behaves as a real one does. Each format has one unit.
class HouseAdverts final : public System, public AdvertNetwork {
public:
    static constexpr float kSecondsToStart = 0.3f;
    static constexpr float kSecondsToLoad = 0.8f;

    HouseAdverts();
    ~HouseAdverts() override;

    void SetAgeRestrictedUser(bool /*restricted*/) override {}
    void SetKey(const std::string& /*key*/) override {}
    void Initialize() override;
    FullScreenAdverts& FullScreen(AdvertFormat format) override;
    BannerAdverts& Banners() override;

    /// For trying out how the game copes.
    bool failsToLoad = false;
    bool failsToDisplay = false;

private:
    class Format;
    class Banner;

    std::unique_ptr<Format> _rewarded, _interstitial;
    std::unique_ptr<Banner> _banner;
    Handle _onScreen;  ///< Only one full-screen advert shows at a time.
};

}  // namespace engine
