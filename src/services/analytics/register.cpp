#include "services/register.h"

void RegisterAnalyticsTypes(engine::TypeRegistry& /*types*/) {}
