#pragma once
#include "engine/content/type_registry.h"

namespace engine {

/// Registers the types of every folder of this layer.
void RegisterEngineLayer(TypeRegistry& types);

void RegisterRenderTypes(TypeRegistry& types);
void RegisterInterfaceTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterNavigationTypes(TypeRegistry& types);
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace engine
