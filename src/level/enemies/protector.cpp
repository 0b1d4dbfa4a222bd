/*
 * Wears armour down by one for each hit and lets it break once. TakeDamage stores the hit before
 * it calls the virtual WasteDurability, because PhysicsProtector reads the direction, impulse and
 * point from it to throw the armour off.
 */
#include "level/enemies/protector.h"

#include "engine/physics/rigid_body.h"

using namespace engine;

namespace {
constexpr float kUpwardImpulse = 15;
}

void Protector::Describe(Type<Protector>& type) {
    type.Field<&Protector::_durability>("_durability")
        .Field<&Protector::onDurabilityWasted>("onDurabilityWasted")
        .Operation<&Protector::TakeDamage>("TakeDamage")
        .Operation<&Protector::WasteDurability>("WasteDurability");
}

void Protector::TakeDamage(const Vantor::DamageInfo& hit) {
    if (!IsUnbroken()) return;
    _lastDamageInfo = hit;
    // Broken armour has returned above, so the count passes through zero just once from here.
    if (--_durability == 0) WasteDurability();
}

void PhysicsProtector::Describe(Type<PhysicsProtector>& type) {
    type.Base<Protector>().Field<&PhysicsProtector::_physicsPart>("_physicsPart").Required();
}

void PhysicsProtector::Start() { _physicsPart->SetKinematic(true); }

void PhysicsProtector::WasteDurability() {
    const Vantor::DamageInfo& hit = _lastDamageInfo;
    // Detached first, so that the character's movement no longer drags it along.
    _physicsPart->Object().SetParent(nullptr);
    _physicsPart->SetKinematic(false);
    _physicsPart->AddForceAtPosition(hit.HitDirection * hit.HitImpulse, hit.HitPoint, ForceMode::Impulse);
    _physicsPart->AddForce(Vec3::Up() * kUpwardImpulse, ForceMode::Impulse);
    RunTask(AnnounceNextFrame());
}

Routine PhysicsProtector::AnnounceNextFrame() {
    // Listeners hear of the break a frame after the armour has come loose.
    co_await NextFrame();
    Protector::WasteDurability();
}
