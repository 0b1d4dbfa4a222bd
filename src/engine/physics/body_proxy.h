#pragma once
#include <btBulletDynamicsCommon.h>

#include "engine/physics/rigid_body.h"

namespace engine {

class ColliderProxy;

/// What the physics world knows of a rigid body. It is in the simulation only while it is dynamic;
/// the colliders of a kinematic one stand there on their own, like scenery.
class BodyProxy {
public:
    static BodyProxy& Of(RigidBody& body);

    explicit BodyProxy(RigidBody& body);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    RigidBody& Owner() const { return _body; }
    btRigidBody& Native() { return _native; }
    const std::vector<ColliderProxy*>& Parts() const { return _parts; }
    /// The colliders that take it for their body, in no order; `ColliderProxy` keeps the list.
    std::vector<ColliderProxy*>& Wired() { return _wired; }

    /// Enabled and not kinematic.
    bool IsDynamic() const { return _dynamic; }
    void SetDynamic(bool dynamic);
    bool IsSimulated() const { return _simulated; }
    bool IsAwake() const { return _simulated && _native.isActive(); }
    void WakeUp() { _native.activate(); }

    /// The body that its joint ties it to; empty for none.
    void TieTo(Ref<RigidBody> other);
    bool IsJointed() const { return _jointed; }
    /// Counts the joints in the world that tie it, at either end.
    void CountJoints(int change) { _joints += change; }
    bool HasJoints() const { return _joints > 0; }
    /// The same for all bodies that joints tie together.
    const BodyProxy& RagdollRoot() const;

    void AddPart(ColliderProxy& part);
    void RemovePart(ColliderProxy& part);
    /// Takes it out of the simulation, to be put together anew by `Assemble`.
    void Disassemble();
    /// Brings it into the simulation if it should be there, at its object's pose.
    void Assemble();
    void UpdateMassProperties();
    /// Lets the colliders at and below its object look for their body again.
    void Rewire() const;

    /// Follows its object, if somebody else has moved that.
    void Adopt();
    void BeginStep();
    void EndStep();
    /// Puts its object between where it was before the last step (0) and where it is (1).
    void Show(float fraction);

    Vec3 CenterOfMass() const;
    /// The change of angular velocity that an angular impulse makes.
    Vec3 SpinFrom(Vec3 angularImpulse) const;
    /// The centre of mass is the origin of the simulated body.
    btTransform NativeTransformOfObject() const;

private:
    btCollisionShape& CombineParts();
    void Teleport();

    RigidBody& _body;
    std::vector<ColliderProxy*> _parts;  ///< Its solid colliders, while it is dynamic.
    std::vector<ColliderProxy*> _wired;
    Ref<RigidBody> _tiedTo;
    bool _jointed = false;
    int _joints = 0;
    bool _dynamic = false;
    bool _simulated = false;

    btEmptyShape _nothing;
    std::optional<btCompoundShape> _compound;
    btRigidBody _native;
    Vec3 _centerOfMass;  ///< From its object, along the object's axes.

    Pose _previous, _current;  ///< Of its object, before and after the last step.
    Pose _shown;               ///< Where it last left its object.
    bool _settled = true;      ///< Its object is at `_current`, and so was before the last step.
};

}  // namespace engine
