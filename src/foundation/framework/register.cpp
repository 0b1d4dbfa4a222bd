#include "foundation/register.h"

void RegisterFrameworkTypes(engine::TypeRegistry& /*types*/) {}
