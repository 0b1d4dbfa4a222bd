/*
 * Passes one registry through the registration functions of the engine's areas, so that a single
 * call covers the layer.
 */
#include "engine/register.h"

namespace engine {

void RegisterEngineLayer(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterInterfaceTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterPlatformTypes(types);
}

}  // namespace engine
