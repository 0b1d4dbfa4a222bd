/*
 * Moves an object, its passengers and the player's walking state along a spline while one ridden
 * fraction, _time, grows towards 1. Each unlocked frame places everything, reports footsteps,
 * checks for a stop and only then advances, so the object stands at a stop before the stop is
 * announced. Two lockers gate this: StartMoving opens one, pausing and resuming work the other.
 * Leaving a stop takes a delay and a turn back to the route before the lock opens.
 */
#include "level/route/path_follower.h"

#include "engine/render/gizmos.h"
#include "engine/scene/scenes.h"
#include "engine/tween/transform_tweens.h"
#include "player/control/player.h"

namespace {
constexpr float kCruisingShareOfLeg = 0.9f;
constexpr float kSpeedLostAtStop = 0.9f;
constexpr float kWalkShareOfSpeed = 0.8f;
constexpr float kTurnBackSeconds = 0.25f;
}  // namespace

void PathFollower::Waypoint::Describe(engine::Type<Waypoint>& type) {
    type.Field<&Waypoint::time>("time")
        .Range(0, 1)
        .Field<&Waypoint::unpauseDelay>("unpauseDelay")
        .Field<&Waypoint::point>("point");
}

void PathFollower::Describe(engine::Type<PathFollower>& type) {
    type.Field<&PathFollower::_spline>("_spline")
        .Field<&PathFollower::_moveSpeed>("_moveSpeed")
        .Field<&PathFollower::_isInverted>("_isInverted")
        .Field<&PathFollower::_enableWayPointEditMode>("_enableWayPointEditMode")
        .Field<&PathFollower::_viewTime>("_viewTime")
        .Range(0, 1)
        .Field<&PathFollower::_wayPoints>("_wayPoints")
        .Field<&PathFollower::_additionalTransforms>("_additionalTransforms")
        .Required()
        .Field<&PathFollower::m_targetStepLength>("m_targetStepLength")
        .Operation<&PathFollower::StartMoving>("StartMoving")
        .Operation<&PathFollower::StopMoving>("StopMoving")
        .Operation<&PathFollower::PauseMoving>("PauseMoving")
        .Operation<&PathFollower::UnpauseMoving>("UnpauseMoving")
        .Operation<&PathFollower::AddWayPoint>("AddWayPoint")
        .Operation<&PathFollower::RemoveLastWayPoint>("RemoveLastWayPoint");
}

void PathFollower::Start() {
    _player = engine::FindInScene<Vantor::Player>();
    _pathLength = _spline->Length();
    for (Waypoint& stop : _wayPoints) {
        // A stop given as a spline point gets its ridden fraction here, before DefineNextStopTime
        // reads it.
        if (stop.point) stop.time = engine::Clamp01(OnSpline(_spline->FractionOfPoint(*stop.point)));
    }
    DefineNextStopTime();
    Place();
}

void PathFollower::Frame() {
    if (!_lockers.IsAvailable()) return;
    Place();
    TakeFootsteps();
    CheckForStop();
    Advance();
}

void PathFollower::DrawGizmos() {
    if (!_enableWayPointEditMode) return;
    constexpr engine::Vec3 kMarkerSize(0.3f, 0.3f, 0.3f);
    const engine::SplineSample sample = _spline->Evaluate(OnSpline(_viewTime));
    const auto frame =
        engine::Mat4::Compose(sample.position, sample.rotation * engine::Quat::Euler(0, _isInverted ? 180 : 0, 0));
    engine::Gizmos::DrawBox({}, kMarkerSize, engine::Color::White(), frame);
    engine::Gizmos::DrawBox({0, 0, 0.75f}, kMarkerSize / 2, engine::Color::White(), frame);
}

void PathFollower::StartMoving() {
    _defaultEnableLocker.Unlock();
    UnpauseMoving();
}

void PathFollower::PauseMoving() {
    _pauseLocker.Lock();
    _player->Walk.ForceStop();
}

void PathFollower::UnpauseMoving() {
    // The index already points past a stop once it is reached, so the last stop ends the ride: no
    // resume leaves it. A route without stops does not start either.
    if (_waypointIndex >= _wayPoints.size()) {
        OnUnpauseError.Raise();
    } else if (_currentWaypoint) {
        engine::DelayedCall(*this, _currentWaypoint->unpauseDelay, [this] { TurnToRouteAndResume(); });
    } else {
        // A pause between stops has no waypoint to leave, so it ends without delay or turn.
        Resume();
    }
}

void PathFollower::AddWayPoint() { _wayPoints.push_back({.time = OnSpline(_viewTime)}); }

void PathFollower::RemoveLastWayPoint() {
    // Popping from an empty vector would be undefined behaviour.
    if (_wayPoints.empty()) throw std::out_of_range("the route has no stop to remove");
    _wayPoints.pop_back();
}

void PathFollower::DefineNextStopTime() {
    if (_waypointIndex >= _wayPoints.size()) return;
    // The first leg begins at 0, the start of the ride.
    _lastStopTime = _waypointIndex > 0 ? _wayPoints[_waypointIndex - 1].time : 0;
    _nextStopTime = _wayPoints[_waypointIndex].time;
}

void PathFollower::Place() {
    _sample = _spline->Evaluate(SplineTime());
    const engine::Pose pose{_sample.position, _sample.rotation};
    Object().SetWorldPose(pose);
    for (const auto& passenger : _additionalTransforms) passenger->SetWorldPose(pose);
}

void PathFollower::TakeFootsteps() {
    // Velocity is in fractions a second, so the path's length turns it into distance: 0.1 on a
    // path of 50 gives 5, and the walk share makes it 4.
    const float speed = _velocity * _pathLength * kWalkShareOfSpeed;
    _player->Velocity.Set(_sample.forward * speed);
    m_DistMovedSinceLastCycleEnded += engine::Time::Delta() * speed;
    // The step grows from 0 by one unit a second, so a target of 1.3 is reached after 1.3 seconds.
    // The check below keeps the zero length out of the division.
    m_CurrentStepLength = engine::MoveTowards(m_CurrentStepLength, m_targetStepLength, engine::Time::Delta());
    if (m_CurrentStepLength <= 0) return;
    if (m_CurrentStepLength < m_DistMovedSinceLastCycleEnded) {
        // The remainder carries over: 1.5 walked at a step of 1.3 leaves 0.2, and the new cycle
        // starts at about 0.15.
        m_DistMovedSinceLastCycleEnded -= m_CurrentStepLength;
        _player->MoveCycleEnded.Send();
    }
    _player->MoveCycle.Set(m_DistMovedSinceLastCycleEnded / m_CurrentStepLength);
}

void PathFollower::CheckForStop() {
    // Stops are taken in list order and not sorted, so their times must ascend.
    if (_waypointIndex >= _wayPoints.size() || _time < _wayPoints[_waypointIndex].time) return;
    // A copy, kept until the ride leaves the stop; its delay is used by UnpauseMoving.
    _currentWaypoint = _wayPoints[_waypointIndex];
    PauseMoving();
    OnWaypointAchieved.Raise();
    ++_waypointIndex;
}

void PathFollower::Advance() {
    const float brakingFrom = engine::LerpUnclamped(_lastStopTime, _nextStopTime, kCruisingShareOfLeg);
    // Full speed for nine tenths of the leg, then down to a tenth of it. On a leg from 0 to 0.5
    // braking starts at 0.45; at 0.475 a speed of 0.1 has dropped to 0.055. The remaining tenth
    // lets the ride reach the stop at all.
    _velocity = _moveSpeed * (1 - engine::InverseLerp(brakingFrom, _nextStopTime, _time) * kSpeedLostAtStop);
    // A long frame must not carry the player through the stop, and past its trigger.
    const bool stopAhead = _time < _nextStopTime;
    _time = std::min(_time + engine::Time::Delta() * _velocity, stopAhead ? _nextStopTime : 1.0f);
    OnTimeUpdated.Raise(_time);
}

void PathFollower::TurnToRouteAndResume() {
    _currentWaypoint.reset();
    // Place does not run while the lock is shut, so _sample still holds the route's rotation at
    // the stop. Without this turn the first unlocked frame would snap to it.
    TweenRotation(*this, Object(), _sample.rotation, kTurnBackSeconds).SetEase(engine::Ease::InSine).OnComplete([this] {
        Resume();
    });
}

void PathFollower::Resume() {
    // The leg's bounds must be renewed before the lock opens, since Advance brakes and clamps by
    // them.
    DefineNextStopTime();
    _pauseLocker.Unlock();
    _player->Walk.ForceStart();
}
