#include "player/register.h"

void RegisterEquipmentTypes(engine::TypeRegistry& /*types*/) {}
