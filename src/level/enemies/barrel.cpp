/*
 * Sets off one blast at the object's position and then destroys the object. Explode collects the
 * colliders within the radius and hands each to Blast, which wounds and pushes those with a rigid
 * body and lights other barrels close by. These come back to Explode through ExplodeWithDelay, so
 * a row of barrels goes off one after another.
 */
#include "level/enemies/barrel.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundation/framework/entity.h"
#include "level/enemies/enemy_part.h"
#include "player/damage/hitbox.h"

using namespace engine;

namespace {
constexpr float kEffectSeconds = 7;
constexpr float kChainDelay = 0.2f;
constexpr float kForceScale = 50;  // The force lasts one physics step, so this makes it an impulse.
constexpr float kUpwardModifier = 1;
constexpr int kDeadlyLayer = 6;
constexpr float kDeadlyDelta = 999;  // Enemies' hit zones read only its size.
constexpr float kGrazeDelta = -1;
}  // namespace

void Barrel::Describe(Type<Barrel>& type) {
    type.Field<&Barrel::Effect>("Effect")
        .Field<&Barrel::explosionRadius>("explosionRadius")
        .Field<&Barrel::explosionForce>("explosionForce")
        .Operation<&Barrel::Explode>("Explode")
        .Operation<&Barrel::ExplodeWithDelay>("ExplodeWithDelay");
}

void Barrel::Explode() {
    // The flag is raised first, so a barrel lit by several neighbours still explodes once.
    if (std::exchange(_explosionDone, true)) return;
    const Vec3 center = Object().Position();
    if (Effect) Effect->Instantiate({center, Quat::Look(-Vec3::Forward())}).DestroyAfter(kEffectSeconds);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, explosionRadius)) Blast(*collider);
    // Comes last, because Blast and Wound still read this object's position.
    Object().Destroy();
}

void Barrel::ExplodeWithDelay() {
    CallLater(kChainDelay, [this] { Explode(); });
}

void Barrel::Blast(Collider& collider) {
    const Vec3 center = Object().Position();
    if (const Ref<RigidBody> body = collider.AttachedBody()) {
        Wound(collider.Object());
        body->AddExplosionForce(explosionForce * kForceScale, center, explosionRadius, kUpwardModifier);
    } else if (const Ref<Barrel> other = collider.Object().Get<Barrel>(); other && other != this) {
        // With the default radius of 10, a barrel 4.9 away is lit and one at exactly 5 is not.
        if (Distance(other->Object().Position(), center) < explosionRadius / 2) other->ExplodeWithDelay();
    }
}

void Barrel::Wound(SceneObject& zone) {
    if (const Ref<EnemyPart> part = zone.Get<EnemyPart>()) {
        part->Die();
    } else if (const Ref<Vantor::Hitbox> hitbox = zone.Get<Vantor::Hitbox>()) {
        // BodyPart tests for the Explosion type: it keeps such hits out of DealKillingBlow and
        // doesn't place their effect at HitPoint, which here is the barrel's centre.
        hitbox->TakeDamage({.Delta = zone.Layer() == kDeadlyLayer ? kDeadlyDelta : kGrazeDelta,
                            .Source = Object().Get<Vantor::Entity>(),
                            .DamageType = Vantor::DamageType::Explosion,
                            .HitPoint = Object().Position()});
    }
}
