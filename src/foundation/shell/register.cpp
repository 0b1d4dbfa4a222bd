#include "foundation/register.h"

void RegisterShellTypes(engine::TypeRegistry& /*types*/) {}
