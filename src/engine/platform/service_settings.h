#pragma once
#include "engine/content/asset.h"

namespace engine {

/// Where the outside services are. Where an address is empty, no host is contacted.
class ServiceSettings : public Asset {
public:
    static void Describe(Type<ServiceSettings>& type);
    /// The content's `services.json`, overridden by what one in the data folder sets.
    static const ServiceSettings& Current();

    /// The host that `probeAddress` names.
    std::string ProbeHost() const;

    std::string analyticsAddress;
    std::string remoteValuesAddress;
    std::string probeAddress;  ///< A page that answers with status 200.
    std::string advertKey;

private:
    void ApplyOverrides();
};

}  // namespace engine
