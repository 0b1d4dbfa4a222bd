#include "meta/register.h"

void RegisterEconomyTypes(engine::TypeRegistry& /*types*/) {}
