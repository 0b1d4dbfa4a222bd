#pragma once
#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Walks its object to a destination, round scenery and other agents. Where there is no walkable
/// ground under it, it goes in a straight line.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    void OnEnabled() override;
    /// Forgets the destination.
    void OnDisabled() override;
    void DrawGizmos() override;

    /// It goes as near as it can get. Ignored while the agent is disabled.
    void SetDestination(Vec3 destination);
    /// Its own position when it has none.
    Vec3 Destination() const;
    /// False again once it has arrived.
    bool HasPath() const { return _destination.has_value(); }
    /// From `SetDestination` until the way is known, a frame or so later.
    bool IsPathPending() const { return _pathPending; }
    /// Metres along the path; 0 without one.
    float RemainingDistance() const { return _remainingDistance; }
    Vec3 Velocity() const { return _velocity; }

    /// A stopped agent stands still and keeps its destination.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// Whether it turns its object to face the way it goes.
    void SetUpdateRotation(bool update) { _updateRotation = update; }

private:
    friend class NavWorld;

    bool IsWalking() const { return _destination && !_stopped; }
    void WalkStraight(float seconds);
    /// Takes a step's result: moves and turns the object, and notices the arrival.
    void Advance(Vec3 position, Vec3 velocity, float remainingDistance, float seconds);
    void Halt();

    float _speed = 3.5f;
    float _acceleration = 20;
    float _angularSpeed = 480;  ///< Degrees a second.
    float _stoppingDistance = 0;
    float _radius = 0.35f;  ///< What other agents keep clear of.
    bool _updateRotation = true;

    std::optional<Vec3> _destination;
    bool _pathPending = false;
    bool _stopped = false;
    float _remainingDistance = 0;
    float _secondsHeldUp = 0;
    Vec3 _velocity;

    int _place = -1;              ///< In the crowd; -1 while it isn't on the mesh.
    bool _wayRequested = false;   ///< The crowd knows the destination.
    std::optional<Vec3> _leftAt;  ///< Where it last put its object, to notice when others move it.
};

}  // namespace engine
