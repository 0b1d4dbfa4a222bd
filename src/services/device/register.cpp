#include "services/register.h"

void RegisterDeviceTypes(engine::TypeRegistry& /*types*/) {}
