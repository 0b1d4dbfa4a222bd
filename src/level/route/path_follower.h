#pragma once
#include <optional>

#include "engine/navigation/spline.h"
#include "foundation/shell/locker.h"
#include "level/ai/movement_animation.h"

namespace Vantor {
class Player;
}

/// Carries its object along the level's route, slowing down for each stop and resting there until
/// it is resumed. Places are ridden fractions: 0 where the ride begins and 1 where it ends.
class PathFollower : public engine::Component, public IVelocity {
public:
    struct Waypoint {
        static void Describe(engine::Type<Waypoint>& type);

        float time = 0;
        float unpauseDelay = 0.5f;  ///< Real seconds.
        std::optional<int> point;   ///< Spares working out `time`: the stop is at this point of the spline.
    };

    static void Describe(engine::Type<PathFollower>& type);

    engine::Event<> OnWaypointAchieved;
    engine::Event<> OnUnpauseError;  ///< A resume was asked for with no stop left.
    engine::Event<float> OnTimeUpdated;

    /// Fractions a second.
    float Velocity() const override { return _velocity; }
    float MaxVelocity() const override { return _moveSpeed; }
    float SplineTime() const { return OnSpline(_time); }
    const std::vector<Waypoint>& WayPoints() const { return _wayPoints; }

    void Start() override;
    void Frame() override;
    void DrawGizmos() override;

    void StartMoving();
    /// Opens the enable lock without resuming.
    void StopMoving() { _defaultEnableLocker.Unlock(); }
    void PauseMoving();
    /// Leaves the present stop after its delay.
    void UnpauseMoving();

    void AddWayPoint();
    void RemoveLastWayPoint();

private:
    /// From a ridden fraction to the spline's own, and back.
    float OnSpline(float fraction) const { return _isInverted ? 1 - fraction : fraction; }
    void DefineNextStopTime();
    void Place();
    void TakeFootsteps();
    void CheckForStop();
    void Advance();
    void TurnToRouteAndResume();
    void Resume();

    engine::Ref<engine::Spline> _spline;
    float _moveSpeed = 0.1f;
    bool _isInverted = false;
    bool _enableWayPointEditMode = false;
    float _viewTime = 0;  ///< Where the marker is drawn and `AddWayPoint` adds.
    std::vector<Waypoint> _wayPoints;
    std::vector<engine::Ref<engine::SceneObject>> _additionalTransforms;
    float m_targetStepLength = 1.3f;

    Locker _defaultEnableLocker{true};
    Locker _pauseLocker{true};
    LockerPool _lockers{&_defaultEnableLocker, &_pauseLocker};
    float _time = 0;
    size_t _waypointIndex = 0;  ///< Of the next stop.
    engine::SplineSample _sample;
    engine::Ref<Vantor::Player> _player;
    float _pathLength = 0;
    std::optional<Waypoint> _currentWaypoint;
    float _nextStopTime = 0;
    float _lastStopTime = 0;
    float _velocity = 0;
    float m_CurrentStepLength = 0;
    float m_DistMovedSinceLastCycleEnded = 0;
};
