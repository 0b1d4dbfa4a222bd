#include "level/register.h"

void RegisterDirectorTypes(engine::TypeRegistry& /*types*/) {}
