/*
 * Turns forces, torques and explosions into immediate changes of a body's velocity; nothing is
 * stored up for the next step. The push methods end in SetVelocity and SetAngularVelocity, which
 * turn away kinematic bodies and non-finite values and wake the proxy. Spin from an impulse also
 * needs the proxy's mass data, so those paths go through Pushable first. OnDisabled counts on
 * OnEnabled having run, since it uses the proxy unchecked.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kSmallestMass = 1e-4f;

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration; }

/// How long a push of this kind lasts, for turning it into an impulse.
float DurationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::FixedStep() : 1;
}

bool IsFinite(Vec3 v) { return std::isfinite(v.SquaredLength()); }

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field<&RigidBody::_mass>("mass")
        .Range(kSmallestMass, 1e6)
        .Field<&RigidBody::_drag>("drag")
        .Field<&RigidBody::_angularDrag>("angularDrag")
        .Field<&RigidBody::_maxAngularSpeed>("maxAngularSpeed")
        .Field<&RigidBody::_useGravity>("useGravity")
        .Field<&RigidBody::_kinematic>("kinematic")
        .Field<&RigidBody::_freezeRotation>("freezeRotation")
        .Operation<&RigidBody::SetKinematic>("SetKinematic")
        .Operation<&RigidBody::SetUseGravity>("SetUseGravity");
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::OnEnabled() {
    BodyProxy::Of(*this).SetDynamic(!_kinematic);
    _proxy->Rewire();
}

void RigidBody::OnDisabled() {
    _proxy->SetDynamic(false);
    Use<PhysicsWorld>().Forget(*_proxy);
    _velocity = _angularVelocity = {};
}

void RigidBody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    if (kinematic) _velocity = _angularVelocity = {};
    if (IsActiveAndEnabled()) _proxy->SetDynamic(!kinematic);
}

void RigidBody::SetMass(float kilograms) {
    // The floor keeps the division by mass in AddForce finite. Zero, negative and NaN masses all
    // come out as 1e-4.
    _mass = std::max(kSmallestMass, kilograms);
    if (_proxy) _proxy->UpdateMassProperties();
}

void RigidBody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_proxy) _proxy->UpdateMassProperties();
}

void RigidBody::SetFreezeRotation(bool frozen) {
    _freezeRotation = frozen;
    if (_proxy) _proxy->UpdateMassProperties();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // An unchanged velocity returns before WakeUp, so setting the same value over and over doesn't
    // rouse a sleeping body.
    if (_kinematic || !IsFinite(velocity) || velocity == _velocity) return;
    _velocity = velocity;
    if (_proxy) _proxy->WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (_kinematic || !IsFinite(velocity) || velocity == _angularVelocity) return;
    _angularVelocity = velocity;
    if (_proxy) _proxy->WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // An impulse of 6 on a 2 kg body adds 6 * (1 / 2) = 3 to the speed, while a VelocityChange of
    // 6 adds the full 6.
    SetVelocity(_velocity + force * (DurationOf(mode) / (IgnoresMass(mode) ? 1 : _mass)));
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    AddForce(force, mode);
    const BodyProxy* body = Pushable();
    if (!body) return;
    // SpinFrom is given an impulse, so modes that ignore mass have it multiplied back in: a
    // VelocityChange of 3 at 2 kg becomes 6.
    const Vec3 impulse = force * (DurationOf(mode) * (IgnoresMass(mode) ? _mass : 1));
    SetAngularVelocity(_angularVelocity + body->SpinFrom(Cross(position - body->CenterOfMass(), impulse)));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    const Vec3 impulse = torque * DurationOf(mode);
    if (IgnoresMass(mode)) return SetAngularVelocity(_angularVelocity + impulse);
    if (const BodyProxy* body = Pushable()) SetAngularVelocity(_angularVelocity + body->SpinFrom(impulse));
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Object().Rotation() * force, mode); }
void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Object().Rotation() * torque, mode); }

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier, ForceMode mode) {
    const BodyProxy* body = Pushable();
    if (!body) return;
    const Vec3 middle = body->CenterOfMass();
    Bounds bounds{middle, middle};
    for (const ColliderProxy* part : body->Parts()) bounds = bounds.Including(part->WorldBounds());

    // Fading goes by the nearest point of the bounds: with radius 10 and that point 4 metres off,
    // strength is 0.6. A centre inside the bounds gives full strength.
    const float strength = radius > 0 ? Clamp01(1 - Distance(center, bounds.ClosestPoint(center)) / radius) : 1;
    const Vec3 origin = center - Vec3::Up() * upwardModifier;
    const Vec3 direction = (middle - origin).Normalized();
    // A zero direction, as when the lowered origin falls on the centre of mass, becomes straight
    // up.
    AddForceAtPosition((direction == Vec3() ? Vec3::Up() : direction) * (force * strength), bounds.ClosestPoint(origin),
                       mode);
}

bool RigidBody::IsSleeping() const { return _proxy && _proxy->IsSimulated() && !_proxy->IsAwake(); }

// The collider sync, Assemble and Adopt come before the last test, so callers read the centre of
// mass and the parts after that work is done.
BodyProxy* RigidBody::Pushable() {
    if (!_proxy || !_proxy->IsDynamic()) return nullptr;
    Use<PhysicsWorld>().SyncColliders();
    _proxy->Assemble();
    _proxy->Adopt();
    return _proxy->IsSimulated() ? _proxy.get() : nullptr;
}

}  // namespace engine
