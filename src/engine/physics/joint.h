#pragma once
#include <memory>

#include "engine/scene/component.h"

namespace engine {

class JointProxy;
class RigidBody;

/// Ties the rigid body of its object to another at the object's origin, as a limb of a ragdoll.
/// Bodies tied together, directly or not, pass through each other.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    Joint();
    ~Joint() override;

    /// Takes the present pose as the one that the limits are measured from.
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class JointProxy;

    Ref<RigidBody> _connectedBody;      ///< Empty for the nearest body above.
    Vec3 _minAngles = {-40, -20, -40};  ///< Degrees about the object's own axes; equal limits lock an axis.
    Vec3 _maxAngles = {40, 20, 40};
    Quat _restRotation;  ///< Of this body, seen from the connected one.
    std::unique_ptr<JointProxy> _proxy;
};

}  // namespace engine
