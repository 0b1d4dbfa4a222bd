#include "level/register.h"

void RegisterEnemyTypes(engine::TypeRegistry& /*types*/) {}
