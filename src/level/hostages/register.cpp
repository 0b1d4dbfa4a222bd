#include "level/register.h"

void RegisterHostageTypes(engine::TypeRegistry& /*types*/) {}
