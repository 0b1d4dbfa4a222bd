/*
 * Adds the hostage, partner and route point components to the type registry.
 */
#include "level/register.h"

#include "level/hostages/hostage.h"
#include "level/hostages/partner.h"

void RegisterHostageTypes(engine::TypeRegistry& types) {
    types.Add<Hostage, HostageManagement, HostageInitialization, Partner, PartnerPoint>();
}
