#pragma once
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

/// A point of the partner's route.
class PartnerPoint : public engine::Component {
public:
    static void Describe(engine::Type<PartnerPoint>& type);

    bool isMustSit = true;  ///< She waits here until the spot is cleared.
};

/// An ally who runs from cover to cover along the player's way.
class Partner : public engine::Component {
public:
    static void Describe(engine::Type<Partner>& type);

    void PhysicsStep() override;

    void MoveToNextPoint();
    void CreateTag();

    /// What is left of the route. The last point is only faced, never walked to.
    std::vector<engine::Ref<PartnerPoint>> targets;
    float Speed = 2;  ///< Times the physics step and the body's mass, in metres a second.
    engine::Ref<engine::SceneObject> Spawnpoint;
    float WaitTime = 0.7f;
    float targetDistanceToPoint = 2.7f;
    engine::Ref<engine::Template> TagPrefab;
    engine::Ref<engine::Animator> Animator;
    engine::Vec3 directionVector;
    bool CanMove = false;
    float Distance = 10;
    bool isDead = false;
    bool isMustToSit = true;

private:
    void ReachPoint();
    void Sit();
    engine::Routine RunAfterWait();

    float _rotationSpeed = 8;
    engine::Ref<engine::RigidBody> _rigidbody;
};
