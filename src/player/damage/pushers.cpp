/*
 * Sets bodies moving once, in Start: one class pushes a chosen body with an explosion force, the
 * other overwrites the velocity of the body on its own object.
 */
#include "player/damage/pushers.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"

void AddExplosionForceOnStart::Describe(engine::Type<AddExplosionForceOnStart>& type) {
    type.Field<&AddExplosionForceOnStart::_force>("_force")
        .Field<&AddExplosionForceOnStart::_radius>("_radius")
        .Field<&AddExplosionForceOnStart::_rigidbody>("_rigidbody")
        .Field<&AddExplosionForceOnStart::_explosionPoint>("_explosionPoint")
        .Field<&AddExplosionForceOnStart::_offset>("_offset")
        .Operation<&AddExplosionForceOnStart::GetRigidbody>("GetRigidbody");
}

void AddExplosionForceOnStart::Start() {
    const engine::SceneObject& origin = _explosionPoint ? *_explosionPoint : Object();
    // The offset is added as it stands, so it doesn't turn with the origin object.
    _rigidbody->AddExplosionForce(_force, origin.Position() + _offset, _radius);
}

void AddExplosionForceOnStart::GetRigidbody() { _rigidbody = Object().Get<engine::RigidBody>(); }

void AddVelocityOnStart::Describe(engine::Type<AddVelocityOnStart>& type) {
    type.Field<&AddVelocityOnStart::_force>("_force");
}

void AddVelocityOnStart::Start() {
    Object().Get<engine::RigidBody>()->SetVelocity(Object().Forward() * _force);
    // Once detached, the sound's object stays where the shot began and doesn't go when the body's
    // object is destroyed.
    if (const engine::Ref<engine::AudioSource> sound = Object().GetInChildren<engine::AudioSource>())
        sound->Object().SetParent(nullptr);
}
