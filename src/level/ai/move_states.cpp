/*
 * Moves enemies between places, either on the navigation mesh or by tween. Walking states hand a
 * destination to NavMeshMovement; rolling and side-stepping switch its agent off and move the
 * transform themselves. The place-visiting states wait a frame, start the move through GoTo and at
 * once pick the place for the following entry, so their index runs ahead of the move. Task states
 * end by SendTaskCompletionCallback, while AimMovement alternates Move and Rest until it is left.
 */
#include "level/ai/move_states.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/gizmos.h"
#include "engine/tween/transform_tweens.h"
#include "level/ai/animation_controller.h"
#include "level/ai/enemy_delay.h"
#include "level/ai/facing.h"
#include "level/ai/nav_mesh_movement.h"

using namespace engine;

namespace {
constexpr float kOutrunDistance = 0.3f;
constexpr float kRollTurnSeconds = 0.4f;
constexpr float kCornerTurnSeconds = 0.5f;
constexpr float kClosestFollowDistance = 3;
constexpr float kStrafeRestSeconds = 1;
constexpr float kOffsetGizmoRadius = 0.25f;
constexpr float kPointGizmoRadius = 0.5f;
}  // namespace

void PlaceVisitingState::Describe(Type<PlaceVisitingState>& type) {
    type.Base<TaskState>()
        .Field<&PlaceVisitingState::_navMeshMovement>("_navMeshMovement")
        .Required()
        .Field<&PlaceVisitingState::_movementType>("_movementType")
        .Field<&PlaceVisitingState::_targetPositionOffsets>("_targetPositionOffsets")
        .Field<&PlaceVisitingState::_targetPoints>("_targetPoints")
        .Field<&PlaceVisitingState::_randomPeek>("_randomPeek")
        .Field<&PlaceVisitingState::_debug>("_debug");
}

void PlaceVisitingState::DrawGizmos() {
    if (!_debug) return;
    const float radius = _movementType == MoveType::Point ? kPointGizmoRadius : kOffsetGizmoRadius;
    for (size_t i = 0; i < PlaceCount(); ++i) Gizmos::DrawSphere(PlaceAt(i), radius, Color::Green());
}

Routine PlaceVisitingState::VisitNextFrame() {
    // The wait lets the current state change finish before a move begins. Leaving within that
    // frame stops the routine, and the stored place is still the next one.
    co_await NextFrame();
    // The flag is cleared as it is read, so one repeated draw costs one idle entry. That entry
    // leaves the index as it was.
    if (std::exchange(_nextTimeStateIdle, false)) {
        StayPut();
        SendTaskCompletionCallback();
    } else {
        GoTo(PlaceAt(_nextTargetPlaceIndex));
        // Has to follow GoTo: chosen earlier, the next place would replace the current one, and
        // the first entry in turn would skip place 0.
        ChooseNextPlace();
    }
}

size_t PlaceVisitingState::PlaceCount() const {
    return _movementType == MoveType::Point ? _targetPoints.size() : _targetPositionOffsets.size();
}

Vec3 PlaceVisitingState::PlaceAt(size_t index) const {
    // Points are read when the visit starts, so one that has moved is visited where it is now.
    // Offsets stay tied to the position stored in Start.
    return _movementType == MoveType::Point ? _targetPoints.at(index)->Position()
                                            : _initialPosition + _targetPositionOffsets.at(index);
}

void PlaceVisitingState::ChooseNextPlace() {
    // In turn, the index wraps: with 3 places, 2 is followed by (2 + 1) % 3 = 0. An empty list
    // doesn't get as far as this division, because at() in PlaceAt throws first.
    const size_t next = _randomPeek ? Random().Index(PlaceCount()) : (_nextTargetPlaceIndex + 1) % PlaceCount();
    // Only a random draw can lead to an idle entry. A single place visited in turn also repeats
    // its index, but is simply visited again.
    _nextTimeStateIdle = _randomPeek && next == _nextTargetPlaceIndex;
    _nextTargetPlaceIndex = next;
}

void NavMeshMoveState::Describe(Type<NavMeshMoveState>& type) {
    type.Base<PlaceVisitingState>().Field<&NavMeshMoveState::_outrunning>("_outrunning");
}

void NavMeshMoveState::Exited() {
    PlaceVisitingState::Exited();
    // Without this the agent would walk on after the state is left. A stopped agent also makes
    // NavMeshMovement::Frame return early, which holds back the arrival callback.
    _navMeshMovement->Stop();
}

void NavMeshMoveState::GoTo(Vec3 place) {
    // From (0, 0, 0) to a place at (4, 0, 0), the destination becomes (4.3, 0, 0).
    if (_outrunning) place += (place - Object().Position()).Normalized() * kOutrunDistance;
    _navMeshMovement->Move(place, *this, [this] { SendTaskCompletionCallback(); });
}

void RollingState::Describe(Type<RollingState>& type) {
    type.Base<PlaceVisitingState>()
        .Field<&RollingState::_rollingDuration>("_rollingDuration")
        .Field<&RollingState::_rollingDelay>("_rollingDelay")
        .Field<&RollingState::_rollingEase>("_rollingEase")
        .Field<&RollingState::_animationController>("_animationController")
        .Required()
        .Field<&RollingState::onRollingStart>("onRollingStart");
}

void RollingState::Entered() {
    // An enabled agent would compete with the tween for the object's position. The end of the
    // roll, or StayPut, switches it on again.
    _navMeshMovement->Disable();
    PlaceVisitingState::Entered();
}

void RollingState::Exited() {
    PlaceVisitingState::Exited();
    _tween.Kill();
}

void RollingState::GoTo(Vec3 place) {
    SceneObject& root = *Transform();
    const Vec3 direction = Facing::Towards(root, place);
    _animationController->PlayTurn(Facing::AngleTo(root, direction));
    // The turn begins at once while the roll waits for _rollingDelay, so with a delay of 0.4 s or
    // more the body faces the place before it moves.
    Facing::Turn(*this, root, direction, kRollTurnSeconds).SetEase(Ease::OutSine);
    _tween = TweenPosition(*this, root, place, _rollingDuration)
                 .SetEase(_rollingEase)
                 .SetDelay(_rollingDelay)
                 .OnStart([this] { onRollingStart.Raise(); })
                 .OnComplete([this] {
                     // Comes before the completion, since that may lead straight into a state that
                     // needs the agent.
                     _navMeshMovement->Enable();
                     SendTaskCompletionCallback();
                 });
}

// Entered has switched the agent off, and with no roll there is no OnComplete to switch it on.
// VisitNextFrame reports the completion afterwards.
void RollingState::StayPut() { _navMeshMovement->Enable(); }

void CornerMovementState::CornerPoint::Describe(Type<CornerPoint>& type) {
    type.Field<&CornerPoint::point>("point").Field<&CornerPoint::side>("side");
}

void CornerMovementState::Describe(Type<CornerMovementState>& type) {
    type.Base<TaskState>()
        .Field<&CornerMovementState::_navMeshMovement>("_navMeshMovement")
        .Required()
        .Field<&CornerMovementState::_cornerPoints>("_cornerPoints")
        .Operation<&CornerMovementState::SetNextPlace>("SetNextPlace");
}

void CornerMovementState::Entered() {
    _navMeshMovement->Move(CurrentCornerPoint().point->Position(), *this, [this] { TurnAtCorner(); });
}

// Second half of the task: completion is reported after the turn, not on arrival.
void CornerMovementState::TurnAtCorner() {
    Facing::Turn(*this, *Transform(), CurrentCornerPoint().point->Forward(), kCornerTurnSeconds).OnComplete([this] {
        SendTaskCompletionCallback();
    });
}

void CornerMovementState::SetNextPlace() {
    if (++_currentCornerIndex >= _cornerPoints.size()) _currentCornerIndex = 0;
}

void CornerMovementState::SendTaskCompletionCallback() {
    // Advances first, because the base call may lead straight into another state. From here on
    // CurrentCornerPoint names the corner of the next entry.
    SetNextPlace();
    TaskState::SendTaskCompletionCallback();
}

void CornerRotationSubState::Describe(Type<CornerRotationSubState>& type) {
    type.Base<SubState>()
        .Field<&CornerRotationSubState::_cornerMovementState>("_cornerMovementState")
        .Required()
        .Field<&CornerRotationSubState::onLeft>("onLeft")
        .Field<&CornerRotationSubState::onRight>("onRight");
}

void CornerRotationSubState::Entered() {
    // The side is read once, at entry: during the walk or turn it belongs to the corner being
    // approached, after completion to the next one.
    const bool right = _cornerMovementState->CurrentCornerPoint().side == CornerMovementState::Side::Right;
    (right ? onRight : onLeft).Raise();
}

void FollowState::Describe(Type<FollowState>& type) {
    type.Base<TaskState>()
        .Field<&FollowState::_navMeshMovement>("_navMeshMovement")
        .Required()
        .Field<&FollowState::_closeDistance>("_closeDistance")
        .Field<&FollowState::_distanceRandomizer>("_distanceRandomizer");
}

void FollowState::Entered() {
    // Drawn anew at each entry. With _closeDistance 4 and _distanceRandomizer 2 the draw lies
    // between 2 and 6, and the floor below narrows that to 3 to 6.
    const float wanted = _closeDistance + Random().Range(-_distanceRandomizer, _distanceRandomizer);
    _targetDistance = std::max(wanted, kClosestFollowDistance);
    // No callback is passed, because Frame decides by distance when the task is done.
    _navMeshMovement->Move(Target()->Position(), *this);
}

void FollowState::Frame() {
    if (!Target()) return;
    // The distance is level, so a target on higher ground counts as close once it is near enough
    // horizontally.
    if (Facing::Towards(_navMeshMovement->AgentTransform(), Target()->Position()).Length() > _targetDistance) return;
    _navMeshMovement->Stop();
    SendTaskCompletionCallback();
}

void AimMovement::Describe(Type<AimMovement>& type) {
    type.Base<State>()
        .Field<&AimMovement::_animationController>("_animationController")
        .Required()
        .Field<&AimMovement::_navMeshMovement>("_navMeshMovement")
        .Required()
        .Field<&AimMovement::_targetPositionOffsets>("_targetPositionOffsets")
        .Field<&AimMovement::_debug>("_debug")
        .Field<&AimMovement::_moveDuration>("_moveDuration")
        .Field<&AimMovement::_moveEase>("_moveEase")
        .Field<&AimMovement::_xMoveName>("_xMoveName")
        .Field<&AimMovement::_zMoveName>("_zMoveName")
        .Operation<&AimMovement::SetNextPlace>("SetNextPlace");
}

void AimMovement::Start() {
    _initialPosition = Object().Position();
    _navMeshMovement->Disable();
}

void AimMovement::Frame() {
    // Leaving in mid-move doesn't clear _isMoving, so the flag alone can't tell whether the state
    // is active.
    if (!IsEntered() || !_isMoving) return;
    Facing::Track(*Transform(), *Target());
    // Converted every frame, because Track keeps turning the body while the world direction stays
    // fixed. A move along +X gives x = 1 when facing +Z, and z = 1 when facing +X.
    const Vec3 direction = Transform()->InverseTransformDirection(_lastDirection);
    _animationController->SetFloat(_xMoveName, direction.x);
    _animationController->SetFloat(_zMoveName, direction.z);
}

void AimMovement::DrawGizmos() {
    if (!_debug) return;
    for (const Vec3 offset : _targetPositionOffsets) {
        Gizmos::DrawSphere(_initialPosition + offset, kOffsetGizmoRadius, Color::Green());
    }
}

void AimMovement::SetTarget(Ref<SceneObject> target) {
    if (target) Log("Set Target {}", target->Name());
    KeepsTarget::SetTarget(target);
}

void AimMovement::SetNextPlace() {
    if (++_nextTargetPlaceIndex >= _targetPositionOffsets.size()) _nextTargetPlaceIndex = 0;
}

// Both calls are needed: the routine covers the one-frame wait after entry, the tween covers the
// move and the rest.
void AimMovement::Exited() {
    StopRoutines();
    _tween.Kill();
}

Routine AimMovement::MoveNextFrame() {
    co_await NextFrame();
    Move();
}

void AimMovement::Move() {
    _animationController->Play(BaseAnimation::Walk);
    Log("{}", Target()->Name());
    const Vec3 place = _initialPosition + _targetPositionOffsets.at(_nextTargetPlaceIndex);
    _lastDirection = (place - Transform()->Position()).Normalized();
    _isMoving = true;
    _tween = TweenPosition(*this, Transform(), place, _moveDuration).SetEase(_moveEase).OnComplete([this] { Rest(); });
}

void AimMovement::Rest() {
    _isMoving = false;
    _animationController->Play(BaseAnimation::Idle);
    // Advances only once the place is reached, so a move that was cut short is tried again at the
    // next entry.
    SetNextPlace();
    _tween = EnemyDelay(*this, kStrafeRestSeconds, [this] { Move(); });
}
