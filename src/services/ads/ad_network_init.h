#pragma once
#include <string>

#include "foundation/framework/singleton.h"

namespace Ad::ADS {

/// Starts the advert network, once a run. It outlives its scene, as do the formats on its object.
class AdNetworkInit : public SceneSingleton<AdNetworkInit> {
public:
    static void Describe(engine::Type<AdNetworkInit>& type);
    /// False too in a scene where the network was never started.
    static bool AreAdsEnabled() { return Instance() && Instance()->enabledAds; }

    void Start() override { Initialize(); }

    bool enabledAds = true;  ///< When off, nothing is shown and rewards are granted at once.
    engine::Event<> OnSdkInited;

private:
    void WakeAsInstance() override { Object().KeepAcrossScenes(); }
    void Initialize();

    std::string _sdkKey;  ///< Left empty, the key comes from the service settings.
    bool _isDebug = false;
};

}  // namespace Ad::ADS
