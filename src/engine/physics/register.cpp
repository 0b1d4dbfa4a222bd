#include "engine/register.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& /*types*/) {}

}  // namespace engine
