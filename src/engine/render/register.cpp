/*
 * Adds the render types to the registry it is handed, in one call, and has `.svg` files load as
 * `Sprite`.
 */
#include "engine/register.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/terrain.h"
#include "engine/render/trail_renderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Mesh, Material, Camera, Light, Environment, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, Terrain,
              ParticleSystem, TrailRenderer>();
    types.AddFileType<Sprite>(".svg");
}

}  // namespace engine
