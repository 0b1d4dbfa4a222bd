#pragma once
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/tween/tween.h"
#include "level/ai/state_machine.h"
#include "level/ai/target.h"

class AnimationController;
class NavMeshMovement;

/// Goes to one of its places at each entry, in turn or at random.
class PlaceVisitingState : public TaskState {
public:
    enum class MoveType { PositionOffset, Point };

    static void Describe(engine::Type<PlaceVisitingState>& type);

    void Start() override { _initialPosition = Object().Position(); }
    void DrawGizmos() override;

protected:
    void Entered() override { Run(VisitNextFrame()); }
    void Exited() override { StopRoutines(); }
    virtual void GoTo(engine::Vec3 place) = 0;
    /// Takes the place of `GoTo` at an idle entry.
    virtual void StayPut() {}

    engine::Ref<NavMeshMovement> _navMeshMovement;

private:
    engine::Routine VisitNextFrame();
    size_t PlaceCount() const;
    engine::Vec3 PlaceAt(size_t index) const;
    void ChooseNextPlace();

    MoveType _movementType = MoveType::PositionOffset;
    std::vector<engine::Vec3> _targetPositionOffsets;  ///< Along the world's axes, from where it started.
    std::vector<engine::Ref<engine::SceneObject>> _targetPoints;
    bool _randomPeek = false;
    bool _debug = false;
    size_t _nextTargetPlaceIndex = 0;
    bool _nextTimeStateIdle = false;  ///< The same place was drawn again: the next entry stays put.
    engine::Vec3 _initialPosition;
};

/// Walks to its next place.
class NavMeshMoveState : public PlaceVisitingState {
public:
    static void Describe(engine::Type<NavMeshMoveState>& type);

private:
    void Exited() override;
    void GoTo(engine::Vec3 place) override;

    bool _outrunning = false;  ///< Aims a little past the place.
};

/// Rolls to its next place in a straight line, off the navigation mesh.
class RollingState : public PlaceVisitingState, public KeepsTransform {
public:
    static void Describe(engine::Type<RollingState>& type);

    engine::Event<> onRollingStart;

private:
    void Entered() override;
    void Exited() override;
    void GoTo(engine::Vec3 place) override;
    void StayPut() override;

    float _rollingDuration = 0;
    float _rollingDelay = 0;
    engine::Curve _rollingEase;
    engine::Ref<AnimationController> _animationController;
    engine::Tween _tween;
};

/// Walks to the next corner of its cover, and turns the way that corner faces.
class CornerMovementState : public TaskState, public KeepsTransform {
public:
    enum class Side { Left, Right };

    struct CornerPoint {
        static void Describe(engine::Type<CornerPoint>& type);

        engine::Ref<engine::SceneObject> point;
        Side side = Side::Left;
    };

    static void Describe(engine::Type<CornerMovementState>& type);

    const CornerPoint& CurrentCornerPoint() const { return _cornerPoints.at(_currentCornerIndex); }
    void SetNextPlace();
    void SendTaskCompletionCallback() override;

private:
    void Entered() override;
    void TurnAtCorner();

    engine::Ref<NavMeshMovement> _navMeshMovement;
    std::vector<CornerPoint> _cornerPoints;
    size_t _currentCornerIndex = 0;
};

/// Says on which side the current corner lies.
class CornerRotationSubState : public SubState {
public:
    static void Describe(engine::Type<CornerRotationSubState>& type);

    engine::Event<> onLeft;
    engine::Event<> onRight;

private:
    void Entered() override;

    engine::Ref<CornerMovementState> _cornerMovementState;
};

/// Runs at the target, and completes when it is close.
class FollowState : public TaskState, public KeepsTarget {
public:
    static void Describe(engine::Type<FollowState>& type);

    void Frame() override;

private:
    void Entered() override;

    engine::Ref<NavMeshMovement> _navMeshMovement;
    float _closeDistance = 0;
    float _distanceRandomizer = 2;
    float _targetDistance = 0;
};

/// Side-steps from place to place with its face to the target, for as long as it is entered.
class AimMovement : public State, public KeepsTransform, public KeepsTarget {
public:
    static void Describe(engine::Type<AimMovement>& type);

    void Start() override;
    void Frame() override;
    void DrawGizmos() override;

    void SetTarget(engine::Ref<engine::SceneObject> target) override;
    void SetNextPlace();

private:
    void Entered() override { Run(MoveNextFrame()); }
    void Exited() override;
    engine::Routine MoveNextFrame();
    void Move();
    void Rest();

    engine::Ref<AnimationController> _animationController;
    engine::Ref<NavMeshMovement> _navMeshMovement;
    std::vector<engine::Vec3> _targetPositionOffsets;  ///< Along the world's axes, from where it started.
    bool _debug = false;
    float _moveDuration = 0;
    engine::Curve _moveEase;
    std::string _xMoveName;
    std::string _zMoveName;
    size_t _nextTargetPlaceIndex = 0;
    engine::Vec3 _initialPosition;
    engine::Vec3 _lastDirection;
    bool _isMoving = false;
    engine::Tween _tween;  ///< The move, or the rest after it.
};
