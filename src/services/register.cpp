/*
 * Registers the services layer by calling each folder's own function.
 */
#include "services/register.h"

void RegisterServicesLayer(engine::TypeRegistry& types) {
    RegisterAdvertTypes(types);
    RegisterAnalyticsTypes(types);
    RegisterRemoteTypes(types);
    RegisterDeviceTypes(types);
}
