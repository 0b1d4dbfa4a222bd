#include "player/register.h"

void RegisterControlTypes(engine::TypeRegistry& /*types*/) {}
