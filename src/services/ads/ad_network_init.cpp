/*
 * Hands the advert network its settings and starts it, passing the network's own notice on as
 * OnSdkInited.
 */
#include "services/ads/ad_network_init.h"

#include "engine/platform/advert_network.h"
#include "engine/platform/service_settings.h"

namespace Ad::ADS {

void AdNetworkInit::Describe(engine::Type<AdNetworkInit>& type) {
    type.Field<&AdNetworkInit::enabledAds>("enabledAds")
        .Field<&AdNetworkInit::OnSdkInited>("OnSdkInited")
        .Field<&AdNetworkInit::_sdkKey>("_sdkKey")
        .Field<&AdNetworkInit::_isDebug>("_isDebug");
}

void AdNetworkInit::Initialize() {
    engine::AdvertNetwork& network = engine::AdvertNetwork::Current();
    // Attached before Initialize(), so that an answer given during that very call still reaches
    // OnSdkInited.
    network.onInitialized.Add(this, [this] { OnSdkInited.Raise(); });
    network.SetAgeRestrictedUser(false);
    network.SetKey(_sdkKey.empty() ? engine::ServiceSettings::Current().advertKey : _sdkKey);
    network.Initialize();
}

}  // namespace Ad::ADS
