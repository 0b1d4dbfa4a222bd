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

    bool Ties(const BodyProxy& body) const { return _body == &body.Owner() || _joint._connectedBody == &body.Owner(); }
    bool IsAwake() const;
    Ref<RigidBody> Body() const { return _body; }

private:
    void Build(BodyProxy& own, BodyProxy& other);

    Joint& _joint;
    Ref<RigidBody> _body;
    std::optional<btGeneric6DofSpring2Constraint> _native;
    int _simulatedBodies = 0;  ///< When it took hold.
};

}  // namespace engine
