#include "player/register.h"

void RegisterDamageTypes(engine::TypeRegistry& /*types*/) {}
