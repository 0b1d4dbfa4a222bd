/*
 * Puts the collider, character capsule, body, joint and layer matrix types into the engine's type
 * registry, in two Add calls.
 */
#include "engine/register.h"

#include "engine/physics/character_capsule.h"
#include "engine/physics/joint.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, CharacterCapsule>();
    types.Add<RigidBody, Joint, LayerMatrix>();
}

}  // namespace engine
