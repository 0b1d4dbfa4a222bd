/*
 * Carries out the jobs of the chain links and of the pieces that run beside them. A job begins in
 * `OnActivate`, or for the chase is carried on in `Frame`, and ends when a callback or a distance
 * check calls `Deactivate`. The waits around a shot are kept as tweens so that pausing and
 * cancelling can reach them.
 */
#include "level/ai/behaviours.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/gizmos.h"
#include "engine/tween/transform_tweens.h"
#include "level/ai/enemy_delay.h"
#include "level/ai/facing.h"
#include "level/ai/nav_mesh_movement.h"
#include "level/enemies/enemy_gun.h"

using namespace engine;

namespace {
constexpr float kFlipTurnSeconds = 0.25f;
// Added after `_localTimeScale` is applied, so scaling the delay never shortens the aim.
constexpr float kAimSeconds = 0.55f;
constexpr float kPlaceGizmoRadius = 0.25f;
}  // namespace

namespace Behaviours {

void MovementBehaviour::Describe(Type<MovementBehaviour>& type) {
    type.Base<Behaviour>()
        .Field<&MovementBehaviour::_moveTargetPoints>("_moveTargetPoints")
        .Field<&MovementBehaviour::_navMeshMovement>("_navMeshMovement")
        .Required()
        .Field<&MovementBehaviour::_moveBehaviour>("_moveBehaviour")
        .Field<&MovementBehaviour::_moveType>("_moveType")
        .Field<&MovementBehaviour::_offsets>("_offsets");
}

// Later movement of the points or of this object does not shift the places. Offsets are added
// along the world's axes, without the object's rotation: from (2, 0, 0) an offset of (3, 0, 0)
// gives (5, 0, 0).
void MovementBehaviour::Start() {
    if (_moveType == MoveType::Offsets) {
        for (const Vec3 offset : _offsets) _targetPositions.push_back(Object().Position() + offset);
    } else {
        for (const Ref<SceneObject>& point : _moveTargetPoints) _targetPositions.push_back(point->Position());
    }
}

// Draws the worked-out places, so nothing shows until `Start` has filled them.
void MovementBehaviour::DrawGizmos() {
    for (const Vec3 place : _targetPositions) Gizmos::DrawSphere(place, kPlaceGizmoRadius, Color::Green());
}

void MovementBehaviour::OnActivate() {
    _navMeshMovement->Move(TakeNextPlace(), *this, [this] { Stop(); });
}

// Random choice may give the same place twice running. In turn, three places go 0, 1, 2, 0. With
// an empty list the cycled branch throws at `at`, before the modulo could divide by zero.
Vec3 MovementBehaviour::TakeNextPlace() {
    if (_moveBehaviour == MoveBehaviour::Random) return _targetPositions.at(Random().Index(_targetPositions.size()));
    const Vec3 place = _targetPositions.at(_currentTargetIndex);
    _currentTargetIndex = (_currentTargetIndex + 1) % _targetPositions.size();
    return place;
}

// The callback given to `Move`: it halts the mover before the behaviour ends, so the next link
// does not begin with this walk still under way.
void MovementBehaviour::Stop() {
    Log("Stop");
    _navMeshMovement->Stop();
    Deactivate();
}

}  // namespace Behaviours

void FlipBehaviour::Describe(Type<FlipBehaviour>& type) {
    type.Base<Behaviour>()
        .Field<&FlipBehaviour::_direction>("_direction")
        .Field<&FlipBehaviour::_distance>("_distance")
        .Field<&FlipBehaviour::_translationObject>("_translationObject")
        .Required()
        .Field<&FlipBehaviour::_flipDuration>("_flipDuration")
        .Field<&FlipBehaviour::_flipEase>("_flipEase");
}

// Uses the same direction and distance as the dive, so the ray ends where a dive begun from here
// would land.
void FlipBehaviour::DrawGizmos() { Gizmos::DrawRay(Object().Position(), Direction() * _distance, Color::Yellow()); }

void FlipBehaviour::Setup(int direction, float distance) {
    _direction = direction;
    _distance = distance;
}

// Turns the world's forward about the vertical axis, so 0 gives +z and 90 gives +x. The object's
// own rotation plays no part.
Vec3 FlipBehaviour::Direction() const { return Quat::Euler(0, static_cast<float>(_direction), 0) * Vec3::Forward(); }

void FlipBehaviour::OnActivate() {
    // Fixed once, at activation, from this object's position, though it is `_translationObject`
    // that moves. From (1, 0, 2) with direction 90 and distance 4, the landing is (5, 0, 2).
    const Vec3 landing = Object().Position() + Direction() * _distance;
    _translationSequence = Sequence(*this);
    // The turn and the move are joined in one sequence, whose completion ends the behaviour. The
    // sequence is kept in a member so that `OnDeactivate` can kill a dive cut short.
    _translationSequence.Append(Facing::Turn(*this, *_translationObject, Direction(), kFlipTurnSeconds))
        .Join(TweenPosition(*this, _translationObject, landing, _flipDuration).SetEase(_flipEase))
        .OnComplete([this] { Deactivate(); });
}

void ShootTargetBehaviour::Describe(Type<ShootTargetBehaviour>& type) {
    type.Base<Behaviour>()
        .Field<&ShootTargetBehaviour::_enemyGun>("_enemyGun")
        .Field<&ShootTargetBehaviour::_delay>("_delay")
        .Field<&ShootTargetBehaviour::_delayAfter>("_delayAfter")
        .Field<&ShootTargetBehaviour::_preShootSubBehaviours>("_preShootSubBehaviours")
        .Field<&ShootTargetBehaviour::_shootSubBehaviours>("_shootSubBehaviours")
        .Field<&ShootTargetBehaviour::onShoot>("onShoot")
        .Field<&ShootTargetBehaviour::_localTimeScale>("_localTimeScale")
        .Operation<&ShootTargetBehaviour::SetupGun>("SetupGun");
}

void ShootTargetBehaviour::OnActivate() {
    ActivateAll(_preShootSubBehaviours);
    // A drawn delay of 2 with a scale of 0.5 fires after 2 * 0.5 + 0.55 = 1.55 seconds. A delay of
    // 0 still leaves the 0.55 for aiming.
    _shootDelayTween = EnemyDelay(*this, _delay.Random() * _localTimeScale + kAimSeconds, [this] { Shoot(); });
}

// Swaps the aiming pieces for the shooting ones around the bullet. The shooting pieces stay on for
// `_delayAfter`, and `Deactivate` comes after they are off. That wait belongs to the shot and is
// separate from the `delayAfter` every behaviour has.
void ShootTargetBehaviour::Shoot() {
    DeactivateAll(_preShootSubBehaviours);
    _enemyGun->CreateBullet();
    onShoot.Raise();
    ActivateAll(_shootSubBehaviours);
    _afterShootDelayTween = EnemyDelay(*this, _delayAfter, [this] {
        DeactivateAll(_shootSubBehaviours);
        Deactivate();
    });
}

// The pause may fall before or after the shot, so both waits are told, and `Played` resumes both.
void ShootTargetBehaviour::Paused() {
    _shootDelayTween.Pause();
    _afterShootDelayTween.Pause();
}

void ShootTargetBehaviour::Played() {
    _shootDelayTween.Resume();
    _afterShootDelayTween.Resume();
}

void ShootTargetBehaviour::CancelDelays() {
    // The base drops the delays around the job; the two waits inside the job are known only here
    // and have to be killed as well.
    Behaviour::CancelDelays();
    _shootDelayTween.Kill();
    _afterShootDelayTween.Kill();
}

void EnemyFollowBehaviour::Describe(Type<EnemyFollowBehaviour>& type) {
    type.Base<Behaviour>()
        .Field<&EnemyFollowBehaviour::_stopRadius>("_stopRadius")
        .Field<&EnemyFollowBehaviour::_navMeshMovement>("_navMeshMovement")
        .Required();
}

void EnemyFollowBehaviour::Frame() {
    if (!Target() || !IsActivated() || IsPaused()) return;
    // Read afresh each frame, so the chase follows a moving target.
    const Vec3 goal = Target()->Position();
    _navMeshMovement->Follow(goal);
    // Measured from the mover's object, not this one, and strictly: with a radius of 2, a distance
    // of 1.9 ends the chase and exactly 2 does not. A radius of 0 never ends it.
    if (Distance(_navMeshMovement->Object().Position(), goal) < _stopRadius) Deactivate();
}

void EnemyFollowBehaviour::DrawGizmos() { Gizmos::DrawSphere(Object().Position(), _stopRadius, Color::Red()); }

void EnemyFollowBehaviour::OnDeactivate() { _navMeshMovement->Stop(); }

// Makes its own position the goal. `Frame` does nothing while paused, so this goal stands until
// play resumes and `Frame` sends the mover after the target again.
void EnemyFollowBehaviour::Paused() { _navMeshMovement->Follow(Object().Position()); }

void EnemyLookAtTargetSubBehaviour::Describe(Type<EnemyLookAtTargetSubBehaviour>& type) {
    type.Base<SubBehaviour>()
        .Field<&EnemyLookAtTargetSubBehaviour::_rotationTransform>("_rotationTransform")
        .Required()
        .Field<&EnemyLookAtTargetSubBehaviour::_duration>("_duration")
        .Field<&EnemyLookAtTargetSubBehaviour::_ease>("_ease");
}

// The first target stays; later ones are ignored for as long as it is there.
void EnemyLookAtTargetSubBehaviour::SetTarget(Ref<SceneObject> target) {
    if (!Target()) KeepsTarget::SetTarget(target);
}

void EnemyLookAtTargetSubBehaviour::Activate() {
    SubBehaviour::Activate();
    // Needs a target already set. The direction is taken once, here, so the turn ends facing where
    // the target stood at activation, even if it has moved since.
    Facing::Turn(*this, *_rotationTransform, Facing::Towards(Object(), Target()->Position()), _duration).SetEase(_ease);
}

void AnimationSubBehaviour::Describe(Type<AnimationSubBehaviour>& type) {
    type.Base<SubBehaviour>()
        .Field<&AnimationSubBehaviour::_animationController>("_animationController")
        .Field<&AnimationSubBehaviour::_activatedAnimation>("_activatedAnimation")
        .Field<&AnimationSubBehaviour::_deactivatedAnimation>("_deactivatedAnimation");
}

void AnimationSubBehaviour::Activate() {
    SubBehaviour::Activate();
    // The controller is optional. Here it must also be enabled, whereas on deactivation the
    // `enabled` flag of the chosen animation decides.
    if (_animationController && _animationController->IsEnabled())
        _animationController->Play(_activatedAnimation.Name());
}

void AnimationSubBehaviour::Deactivate() {
    // Played before the event is raised, the reverse of `Activate`, so listeners to
    // `onDeactivated` run after the animation has been requested.
    if (_animationController && _deactivatedAnimation.enabled) _animationController->Play(_deactivatedAnimation.Name());
    SubBehaviour::Deactivate();
}
