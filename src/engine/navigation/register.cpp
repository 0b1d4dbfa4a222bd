#include "engine/register.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& /*types*/) {}

}  // namespace engine
