/*
 * Switches characters between animation and physics. While the animator runs, the rigid bodies are
 * kinematic; for a fall the animator goes off and the bodies are released. Ragdoll and
 * PhysicalRagdoll do this when called, whereas EntityRagdoll listens to its entity's death and
 * respawn, and can push the bodies along the last hit. EntityRevive leads back, by sending the
 * Respawn that EntityRagdoll listens for.
 */
#include "level/enemies/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "player/damage/vitals.h"

using namespace engine;

namespace {

constexpr float kImpulseShare = 0.5f;

void SetKinematic(const RigidBodies& bodies, bool kinematic) {
    for (const Ref<RigidBody>& body : bodies) {
        if (body) body->SetKinematic(kinematic);
    }
}

void Push(const RigidBodies& bodies, Vec3 impulse) {
    for (const Ref<RigidBody>& body : bodies) {
        if (body) body->AddForce(impulse, ForceMode::Impulse);
    }
}

}  // namespace

void Ragdoll::Describe(Type<Ragdoll>& type) {
    type.Field<&Ragdoll::_rigidbodies>("_rigidbodies")
        .Field<&Ragdoll::_animator>("_animator")
        .Operation<&Ragdoll::EnableRagDoll>("EnableRagDoll")
        .Operation<&Ragdoll::FindComponents>("FindComponents");
}

void Ragdoll::Wake() {
    if (!_animator) _animator = Object().GetInChildren<Animator>();
    // The search starts at the animator's object, so the animator must be found first.
    if (_rigidbodies.empty()) _rigidbodies = _animator->Object().GetAllInChildren<RigidBody>();
    _animator->SetEnabled(true);
    SetKinematic(_rigidbodies, true);
}

void Ragdoll::EnableRagDoll() {
    // The animator stops before the bodies are released, so that the two don't fight over the
    // bones.
    _animator->SetEnabled(false);
    SetKinematic(_rigidbodies, false);
}

void Ragdoll::FindComponents() {
    // Clearing both makes Wake search afresh, which also discards references set in content. The
    // qualified call runs this class's own Wake, even on a subclass.
    _animator = nullptr;
    _rigidbodies.clear();
    Ragdoll::Wake();
}

void PhysicalRagdoll::Describe(Type<PhysicalRagdoll>& type) {
    type.Base<Ragdoll>()
        .Field<&PhysicalRagdoll::_navMeshAgent>("_navMeshAgent")
        .Field<&PhysicalRagdoll::_velocityForceMultiplier>("_velocityForceMultiplier")
        .Field<&PhysicalRagdoll::_sourceForceMultiplier>("_sourceForceMultiplier");
}

void PhysicalRagdoll::EnableRagDoll(Vec3 forcePoint) {
    // The bodies must be released before the push, because forces don't move kinematic ones.
    EnableRagDoll();
    const Vec3 away = (Object().Position() - forcePoint).Normalized();
    const Vec3 velocity = _navMeshAgent ? _navMeshAgent->Velocity() : Vec3();
    // Each body gets the whole impulse, not a share of it. With a source multiplier of 10, and a
    // velocity of 4 straight away from the point at a multiplier of 1, that is (10 + 4) * 0.5 = 7
    // per body. Without an agent only the source counts.
    Push(_rigidbodies, (away * _sourceForceMultiplier + velocity * _velocityForceMultiplier) * kImpulseShare);
}

void RagdollReference::Describe(Type<RagdollReference>& type) {
    type.Field<&RagdollReference::ragdoll>("ragdoll").Operation<&RagdollReference::Enable>("Enable");
}

void RagdollReference::Enable() {
    if (ragdoll) ragdoll->EnableRagDoll();
}

void EntityRagdoll::Describe(Type<EntityRagdoll>& type) {
    type.Field<&EntityRagdoll::_rigidbodies>("_rigidbodies")
        .Field<&EntityRagdoll::_animator>("_animator")
        .Field<&EntityRagdoll::_enableAnimatorOnStart>("_enableAnimatorOnStart")
        .Field<&EntityRagdoll::_usePhysics>("_usePhysics")
        .Field<&EntityRagdoll::_sourceForceMultiplier>("_sourceForceMultiplier")
        .Operation<&EntityRagdoll::FindComponents>("FindComponents");
}

void EntityRagdoll::Wake() {
    if (!_animator) _animator = Object().GetInChildren<Animator>();
    // Unlike Ragdoll, this searches from its own object and not from the animator's.
    if (_rigidbodies.empty()) _rigidbodies = Object().GetAllInChildren<RigidBody>();
    ReturnToAnimation();
}

void EntityRagdoll::OnEnabled() {
    Entity()->Death.AddListener(this, &EntityRagdoll::OnDeath);
    Entity()->Respawn.AddListener(this, &EntityRagdoll::ReturnToAnimation);
    // Without physics no hit is recorded, and none is needed, since the push is skipped too.
    if (_usePhysics) Entity()->ChangeHealth.AddListener(this, &EntityRagdoll::OnHealthChanged);
}

void EntityRagdoll::OnDisabled() {
    Entity()->Death.RemoveListener(this, &EntityRagdoll::OnDeath);
    Entity()->Respawn.RemoveListener(this, &EntityRagdoll::ReturnToAnimation);
    Entity()->ChangeHealth.RemoveListener(this, &EntityRagdoll::OnHealthChanged);
}

void EntityRagdoll::FindComponents() {
    _animator = nullptr;
    _rigidbodies.clear();
    EntityRagdoll::Wake();
}

void EntityRagdoll::OnHealthChanged(const Vantor::DamageInfo& change) {
    Log("Change");
    _lastDamageInfo = change;
}

// The wait lets OnHealthChanged store the fatal hit, so that the push follows it and not the hit
// before.
Routine EntityRagdoll::FallNextFrame() {
    // The death is announced before the hit that caused it.
    co_await NextFrame();
    _animator->SetEnabled(false);
    Log("Die");
    SetKinematic(_rigidbodies, false);
    if (_usePhysics) Push(_rigidbodies, _lastDamageInfo.HitDirection * _sourceForceMultiplier);
}

void EntityRagdoll::ReturnToAnimation() {
    // Stopped first, so that a fall still waiting for its frame can't release the bodies after
    // they have been made kinematic.
    _falling.Stop();
    SetKinematic(_rigidbodies, true);
    // Without the flag the animator stays as it was, which after a fall means off.
    if (_enableAnimatorOnStart) _animator->SetEnabled(true);
}

void EntityRevive::Describe(Type<EntityRevive>& type) {
    type.Field<&EntityRevive::onRevived>("onRevived").Operation<&EntityRevive::Revive>("Revive");
}

// Searched from the entity's object, so the vitals need not be below this component.
void EntityRevive::Wake() { _genericVitals = Entity()->Object().GetInChildren<Vantor::GenericVitals>(); }

void EntityRevive::Revive() {
    // The maximum is reset before Respawn goes out, so that its listeners find it already
    // restored.
    _genericVitals->SetOriginalMaxHealth();
    Entity()->Respawn.Send();
    onRevived.Raise();
}
