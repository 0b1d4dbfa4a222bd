#pragma once
#include "engine/physics/body_proxy.h"
#include "engine/physics/joint.h"

namespace engine {

class Simulation;

/// What the physics world knows of a joint. It holds only while at least one of its bodies is simulated.
class JointProxy {
public:
    explicit JointProxy(Joint& joint);

    /// Before a step: takes hold where the bodies are now, if it hasn't yet.
    void Engage(Simulation& simulation);
    void Release(Simulation& simulation);
    /// Counts it on the bodies that it ties (`change` 1) while the world has it, and takes it off again (-1).
    void CountOnBodies(int change);

    bool Ties(const BodyProxy& body) const { return _body == &body.Owner() || _joint._connectedBody == &body.Owner(); }
    bool IsAwake() const;
    Ref<RigidBody> Body() const { return _body; }

private:
    void Build(BodyProxy& own, BodyProxy& other);

    Joint& _joint;
    Ref<RigidBody> _body;
    Ref<RigidBody> _counted[2];  ///< Those it was counted on.
    std::optional<btGeneric6DofSpring2Constraint> _native;
    int _simulatedBodies = 0;  ///< When it took hold.
};

}  // namespace engine
