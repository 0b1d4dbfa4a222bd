#include "meta/register.h"

void RegisterUiKitTypes(engine::TypeRegistry& /*types*/) {}
