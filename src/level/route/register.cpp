#include "level/register.h"

void RegisterRouteTypes(engine::TypeRegistry& /*types*/) {}
