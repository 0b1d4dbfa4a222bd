/*
 * Keeps one agent's destination and motion, and decides when it has arrived. `SetDestination` only
 * records the goal and clears `_wayRequested`; `NavWorld` sees this on its next pass and asks the
 * crowd for a way. Each step's result comes back through `Advance`, from the crowd or from
 * `WalkStraight`, and on arrival `Halt` forgets the goal.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_world.h"
#include "engine/render/gizmos.h"

namespace engine {
namespace {

constexpr float kNearEnough = 0.1f;
constexpr float kSameDestination = 0.01f;
// One that can't get any closer, as when another stands on its destination, has arrived.
constexpr float kHeldUpRadii = 4;
constexpr float kHeldUpSeconds = 1.5f;

}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field<&NavAgent::_speed>("speed")
        .Range(0, 100)
        .Field<&NavAgent::_acceleration>("acceleration")
        .Range(0, 1000)
        .Field<&NavAgent::_angularSpeed>("angularSpeed")
        .Field<&NavAgent::_stoppingDistance>("stoppingDistance")
        .Field<&NavAgent::_radius>("radius")
        .Range(0.01, 10)
        .Field<&NavAgent::_updateRotation>("updateRotation")
        .Operation<&NavAgent::SetDestination>("SetDestination")
        .Operation<&NavAgent::SetStopped>("SetStopped")
        .Operation<&NavAgent::SetSpeed>("SetSpeed");
}

void NavAgent::OnEnabled() { Use<NavWorld>().Add(*this); }

void NavAgent::OnDisabled() {
    Use<NavWorld>().Remove(*this);
    Halt();
}

void NavAgent::DrawGizmos() {
    if (_destination) Gizmos::DrawLine(Object().Position(), *_destination, Color::Blue());
}

void NavAgent::SetDestination(Vec3 destination) {
    // The squared length is not finite if any coordinate is NaN or infinite, so one test covers
    // all three.
    if (!IsActiveAndEnabled() || !std::isfinite(destination.SquaredLength())) return;
    // A caller may repeat the same goal every frame without a new plan or a restart of the held-up
    // clock.
    if (_destination && Distance(*_destination, destination) < kSameDestination) return;
    if (!_destination) _pathPending = true;
    _destination = destination;
    // A straight-line estimate, until the first step brings the length of the way.
    _remainingDistance = (destination - Object().Position()).WithY(0).Length();
    _secondsHeldUp = 0;
    _wayRequested = false;
}

Vec3 NavAgent::Destination() const { return _destination.value_or(Object().Position()); }

void NavAgent::SetStopped(bool stopped) {
    _stopped = stopped;
    if (stopped) _velocity = {};
}

void NavAgent::WalkStraight(float seconds) {
    const Vec3 from = Object().Position(), goal = _destination->WithY(from.y);
    // Gathers speed gradually: at 20 m/s² and steps of 0.02 s it goes 0.4, 0.8 and so on up to
    // `_speed`.
    const float speed = MoveTowards(_velocity.Length(), _speed, _acceleration * seconds);
    const Vec3 to = MoveTowards(from, goal, speed * seconds);
    Advance(to, (goal - from).Normalized() * speed, Distance(to, goal), seconds);
}

void NavAgent::Advance(Vec3 position, Vec3 velocity, float remainingDistance, float seconds) {
    Object().SetPosition(position);
    _leftAt = position;
    _velocity = velocity;
    _remainingDistance = remainingDistance;

    const Vec3 heading = velocity.WithY(0).Normalized();
    if (_updateRotation && heading != Vec3()) {
        Object().SetRotation(RotateTowards(Object().Rotation(), Quat::Look(heading), _angularSpeed * seconds));
    }
    if (remainingDistance < _stoppingDistance + kHeldUpRadii * _radius) _secondsHeldUp += seconds;
    // Allows the time to walk the last stretch as well. A radius of 0.35 and a speed of 3.5 give
    // 1.5 + 1.4 / 3.5 = 1.9 seconds, counted only within 1.4 m of the stopping distance.
    const float patience = kHeldUpSeconds + kHeldUpRadii * _radius / std::max(_speed, kShortestVector);
    if (remainingDistance <= std::max(_stoppingDistance, kNearEnough) || _secondsHeldUp > patience) Halt();
}

void NavAgent::Halt() {
    _destination.reset();
    _pathPending = false;
    _remainingDistance = 0;
    _velocity = {};
}

}  // namespace engine
