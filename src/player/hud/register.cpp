#include "player/register.h"

void RegisterHudTypes(engine::TypeRegistry& /*types*/) {}
