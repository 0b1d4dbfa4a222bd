#include "engine/register.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& /*types*/) {}

}  // namespace engine
