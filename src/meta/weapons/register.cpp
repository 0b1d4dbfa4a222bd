#include "meta/register.h"

void RegisterArmouryTypes(engine::TypeRegistry& /*types*/) {}
