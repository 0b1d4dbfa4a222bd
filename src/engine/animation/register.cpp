#include "engine/register.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& /*types*/) {}

}  // namespace engine
