#include "level/register.h"

void RegisterFeedbackTypes(engine::TypeRegistry& /*types*/) {}
