#include "level/register.h"

void RegisterAiTypes(engine::TypeRegistry& /*types*/) {}
