/*
 * Adds the analytics components to the type registry.
 */
#include "services/register.h"

#include "services/analytics/reporters.h"

void RegisterAnalyticsTypes(engine::TypeRegistry& types) {
    types.Add<CustomAnalyticsBehaviour, LevelEventBehaviour, WeaponEvents, EventActionTunnel, NavigationAE>();
}
