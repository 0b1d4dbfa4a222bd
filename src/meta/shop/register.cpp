#include "meta/register.h"

void RegisterShopTypes(engine::TypeRegistry& /*types*/) {}
