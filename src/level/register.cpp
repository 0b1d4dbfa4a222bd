/*
 * Passes one registry through the registration function of each level folder in turn.
 */
#include "level/register.h"

void RegisterLevelLayer(engine::TypeRegistry& types) {
    RegisterDirectorTypes(types);
    RegisterRouteTypes(types);
    RegisterAiTypes(types);
    RegisterEnemyTypes(types);
    RegisterHostageTypes(types);
    RegisterFeedbackTypes(types);
}
