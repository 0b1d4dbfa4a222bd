#pragma once
#include "engine/physics/physics.h"

namespace engine {

/// Where a move was stopped.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

/// An upright capsule that is moved by hand: it slides along walls and climbs steps and slopes.
/// Bodies hit it, and it sets off triggers, however its object is moved.
class CharacterCapsule : public CapsuleCollider {
public:
    static void Describe(Type<CharacterCapsule>& type);

    /// Does nothing while it is disabled.
    CollisionFlags Move(Vec3 motion);

    /// Both tell of the last move.
    bool IsGrounded() const { return _grounded; }
    Vec3 Velocity() const { return _velocity; }
    /// Degrees.
    float SlopeLimit() const { return _slopeLimit; }

    /// Raised during a move for each surface met.
    Event<const RayHit&> onHit;

private:
    class Mover;

    float _slopeLimit = 45;
    float _stepOffset = 0.3f;  ///< The highest step that it climbs.
    float _skinWidth = 0.08f;  ///< The gap that it keeps to everything.
    bool _grounded = false;
    Vec3 _velocity;
};

}  // namespace engine
