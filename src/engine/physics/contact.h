#pragma once
#include "engine/physics/collider.h"

namespace engine {

/// Two solid colliders touching, as told to the components on the object of one and on that of its body.
struct Contact {
    Ref<Collider> collider;  ///< The other one.
    Ref<Collider> ownCollider;
    Vec3 point;
    Vec3 normal;            ///< Away from the other one.
    Vec3 relativeVelocity;  ///< Of the other one, just before they met.

    /// The object of the other collider's body, or the collider's own when it is scenery.
    SceneObject& Object() const;
};

}  // namespace engine
