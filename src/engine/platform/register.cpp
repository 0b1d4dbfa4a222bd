/*
 * Adds the settings, the packaged values and both advert views to the given type registry.
 */
#include "engine/register.h"

#include "engine/platform/advert_view.h"
#include "engine/platform/remote_values.h"
#include "engine/platform/service_settings.h"

namespace engine {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<ServiceSettings, PackagedRemoteValues, AdvertScreen, AdvertBanner>();
}

}  // namespace engine
