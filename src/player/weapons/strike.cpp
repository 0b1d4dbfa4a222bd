/*
 * Turns a ray's hit into its effects: an impulse at the struck point, and a damage record for its
 * source to deal.
 */
#include "player/weapons/strike.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundation/framework/entity.h"

namespace Vantor {

void PushHitBody(const engine::RayHit& hit, engine::Vec3 impulse) {
    if (const auto body = hit.Body()) {
        body->AddForceAtPosition(impulse, hit.point, engine::ForceMode::Impulse);
    }
}

void DealDamageAt(const engine::RayHit& hit, DamageInfo damage) {
    damage.HitObject = hit.Object();
    damage.HitPoint = hit.point;
    // Without a source the blow is dropped.
    if (damage.Source) damage.Source->DealDamage.Try(damage, nullptr);
}

}  // namespace Vantor
