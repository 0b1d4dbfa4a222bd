/*
 * Adds the surface asset and the surface components to the registry for RegisterPlayerLayer.
 */
#include "player/register.h"

#include "player/surfaces/surface_effect.h"
#include "player/surfaces/surface_manager.h"

void RegisterSurfaceTypes(engine::TypeRegistry& types) {
    using namespace Vantor::Surfaces;
    types.Add<SurfaceInfo, SurfaceIdentity, SurfaceManager, SurfaceEffect, EffectAudio>();
}
