#include "player/register.h"

void RegisterItemTypes(engine::TypeRegistry& /*types*/) {}
