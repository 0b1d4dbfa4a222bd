#pragma once
#include <vector>

#include "foundation/framework/entity.h"
#include "level/ai/ai_entity.h"

namespace engine {
class Animator;
class NavAgent;
class RigidBody;
}  // namespace engine
namespace Vantor {
class GenericVitals;
}

using RigidBodies = std::vector<engine::Ref<engine::RigidBody>>;

/// Hands a skeleton over from its animator to physics.
class Ragdoll : public engine::Component {
public:
    static void Describe(engine::Type<Ragdoll>& type);

    void Wake() override;

    virtual void EnableRagDoll();
    /// Looks its animator and bodies up afresh, and returns to animation.
    void FindComponents();

protected:
    RigidBodies _rigidbodies;

private:
    engine::Ref<engine::Animator> _animator;
};

/// A ragdoll that is thrown away from a point, and keeps the speed at which it was running.
class PhysicalRagdoll : public Ragdoll {
public:
    static void Describe(engine::Type<PhysicalRagdoll>& type);

    using Ragdoll::EnableRagDoll;
    void EnableRagDoll(engine::Vec3 forcePoint);

private:
    engine::Ref<engine::NavAgent> _navMeshAgent;
    float _velocityForceMultiplier = 1;
    float _sourceForceMultiplier = 1;
};

/// Lets content switch on a ragdoll that lies elsewhere.
class RagdollReference : public engine::Component {
public:
    static void Describe(engine::Type<RagdollReference>& type);

    void Enable();

    engine::Ref<Ragdoll> ragdoll;
};

/// The ragdoll of a framework entity: limp from its death until its respawn.
class EntityRagdoll : public Vantor::EntityComponent {
public:
    static void Describe(engine::Type<EntityRagdoll>& type);

    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void FindComponents();

private:
    void OnHealthChanged(const Vantor::DamageInfo& change);
    void OnDeath() { _falling = RunTask(FallNextFrame()); }
    engine::Routine FallNextFrame();
    void ReturnToAnimation();

    RigidBodies _rigidbodies;
    engine::Ref<engine::Animator> _animator;
    bool _enableAnimatorOnStart = true;
    bool _usePhysics = false;  ///< The killing hit pushes it.
    float _sourceForceMultiplier = 1;
    Vantor::DamageInfo _lastDamageInfo;
    engine::RoutineHandle _falling;
};

/// Brings a framework entity back to life.
class EntityRevive : public Vantor::EntityComponent {
public:
    static void Describe(engine::Type<EntityRevive>& type);

    void Wake() override;
    void Revive();

    engine::Event<> onRevived;

private:
    engine::Ref<Vantor::GenericVitals> _genericVitals;
};

/// Takes its object with it when its AI entity dies.
class DestroyOnDieStandalone : public engine::Component, public IDestroyOnDie {
public:
    void Destroy() override { Object().Destroy(); }
};
