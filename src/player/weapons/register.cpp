#include "player/register.h"

void RegisterWeaponTypes(engine::TypeRegistry& /*types*/) {}
