#include "services/register.h"

void RegisterAdvertTypes(engine::TypeRegistry& /*types*/) {}
