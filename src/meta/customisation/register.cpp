#include "meta/register.h"

void RegisterCustomisationTypes(engine::TypeRegistry& /*types*/) {}
