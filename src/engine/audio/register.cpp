#include "engine/register.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& /*types*/) {}

}  // namespace engine
