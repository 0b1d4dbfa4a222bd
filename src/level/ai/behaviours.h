/*
 * Declares the concrete links an enemy's chain is built from, and two pieces that run alongside a
 * link. A link starts its job in `OnActivate` and reports the end by calling its own `Deactivate`;
 * `Behaviour` handles the delays and the choice of the next link. Links with waits of their own
 * extend `Paused`, `Played` and `CancelDelays` to cover them.
 */
#pragma once
#include <vector>

#include "level/ai/animation_controller.h"
#include "level/ai/behaviour.h"
#include "level/ai/target.h"

class EnemyGun;
class NavMeshMovement;

namespace Behaviours {

/// Walks to one of its places, which are fixed when it starts.
class MovementBehaviour : public Behaviour {
public:
    // How the next place is chosen, apart from how `Behaviour` chooses the next link.
    enum class MoveBehaviour { Cycled, Random };
    // Which of the two lists `Start` reads; the other is ignored.
    enum class MoveType { Points, Offsets };

    static void Describe(engine::Type<MovementBehaviour>& type);

    void Start() override;
    void DrawGizmos() override;

    // The setters replace what content gave, and count only if called before `Start` works out the
    // places.
    void SetupPoints(std::vector<engine::Ref<engine::SceneObject>> points) { _moveTargetPoints = std::move(points); }
    void SetupOffsets(std::vector<engine::Vec3> offsets) { _offsets = std::move(offsets); }
    void SetupType(MoveType type) { _moveType = type; }

private:
    void OnActivate() override;
    void OnDeactivate() override {}
    engine::Vec3 TakeNextPlace();
    void Stop();

    std::vector<engine::Ref<engine::SceneObject>> _moveTargetPoints;
    engine::Ref<NavMeshMovement> _navMeshMovement;
    MoveBehaviour _moveBehaviour = MoveBehaviour::Cycled;
    MoveType _moveType = MoveType::Points;
    std::vector<engine::Vec3> _offsets;
    // Used only when cycling. It is kept between activations, so each one goes on to the following
    // place.
    size_t _currentTargetIndex = 0;
    // World positions, filled once by `Start`; the walk reads these and not the lists above.
    std::vector<engine::Vec3> _targetPositions;
};

}  // namespace Behaviours

/// Dives in a fixed direction.
class FlipBehaviour : public Behaviour {
public:
    static void Describe(engine::Type<FlipBehaviour>& type);

    void DrawGizmos() override;

    // Takes effect at the next activation; a dive under way keeps its landing.
    void Setup(int direction, float distance);
    engine::Vec3 Direction() const;

private:
    void OnActivate() override;
    // Also reached when the dive ends by itself, since its completion calls `Deactivate`.
    void OnDeactivate() override { _translationSequence.Kill(); }

    int _direction = 0;  ///< Degrees clockwise from the world's +z.
    float _distance = 0;
    // What is turned and moved; it may be another object than the one holding this behaviour.
    engine::Ref<engine::SceneObject> _translationObject;
    float _flipDuration = 0;
    engine::Ease _flipEase = engine::kDefaultEase;
    engine::Sequence _translationSequence;
};

/// Takes aim and fires once.
class ShootTargetBehaviour : public Behaviour {
public:
    static void Describe(engine::Type<ShootTargetBehaviour>& type);

    // Has to be given before the first shot if content sets no gun, as `Shoot` uses it unchecked.
    void SetupGun(engine::Ref<EnemyGun> gun) { _enemyGun = gun; }
    void CancelDelays() override;

    // Raised right after the bullet is created, before the shooting pieces are activated.
    engine::Event<> onShoot;

private:
    void OnActivate() override;
    void OnDeactivate() override {}
    void Paused() override;
    void Played() override;
    void Shoot();

    engine::Ref<EnemyGun> _enemyGun;
    MinMaxFloat _delay;
    // Game time between the shot and the end of the job; `_localTimeScale` does not touch it.
    float _delayAfter = 1;
    // On from activation until just before the bullet.
    SubBehaviours _preShootSubBehaviours;
    // On from the shot until `_delayAfter` has passed.
    SubBehaviours _shootSubBehaviours;
    float _localTimeScale = 1;  ///< Multiplies `_delay`.
    engine::Tween _shootDelayTween;
    engine::Tween _afterShootDelayTween;
};

/// Nothing but its two delays.
class WaitBehaviour : public Behaviour {
private:
    // Ends at once, so the time spent is just the base's delay before plus its delay after.
    void OnActivate() override { Deactivate(); }
    void OnDeactivate() override {}
};

/// Chases the target until it is near.
class EnemyFollowBehaviour : public Behaviour, public KeepsTarget {
public:
    static void Describe(engine::Type<EnemyFollowBehaviour>& type);

    void Frame() override;
    void DrawGizmos() override;

private:
    // Empty because `Frame` does the work once `IsActivated` is true.
    void OnActivate() override {}
    void OnDeactivate() override;
    void Paused() override;

    float _stopRadius = 0;
    engine::Ref<NavMeshMovement> _navMeshMovement;
};

/// Turns the enemy to the first target it was given.
class EnemyLookAtTargetSubBehaviour : public SubBehaviour, public KeepsTarget {
public:
    static void Describe(engine::Type<EnemyLookAtTargetSubBehaviour>& type);

    void SetTarget(engine::Ref<engine::SceneObject> target) override;
    void Activate() override;

private:
    // What is turned. The direction to the target is still measured from this component's own
    // object.
    engine::Ref<engine::SceneObject> _rotationTransform;
    float _duration = 0.5f;
    engine::Ease _ease = engine::kDefaultEase;
};

/// Plays one animation when activated and another when deactivated, as the controller fades by default.
class AnimationSubBehaviour : public SubBehaviour {
public:
    using AnimationStruct = AnimationChoice;

    static void Describe(engine::Type<AnimationSubBehaviour>& type);

    void Activate() override;
    void Deactivate() override;

private:
    engine::Ref<AnimationController> _animationController;
    AnimationStruct _activatedAnimation;
    AnimationStruct _deactivatedAnimation;
};
