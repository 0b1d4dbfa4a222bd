#include "services/register.h"

void RegisterRemoteTypes(engine::TypeRegistry& /*types*/) {}
