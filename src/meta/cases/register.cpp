#include "meta/register.h"

void RegisterCaseTypes(engine::TypeRegistry& /*types*/) {}
