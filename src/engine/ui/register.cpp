#include "engine/register.h"

namespace engine {

void RegisterInterfaceTypes(TypeRegistry& /*types*/) {}

}  // namespace engine
