#include "player/register.h"

void RegisterSurfaceTypes(engine::TypeRegistry& /*types*/) {}
