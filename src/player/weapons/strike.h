#pragma once
#include "foundation/framework/damage_info.h"

namespace engine {
struct RayHit;
}

// What bullets, bolts and blades all do to the thing they meet.
namespace Vantor {

/// Nothing happens to what has no rigid body.
void PushHitBody(const engine::RayHit& hit, engine::Vec3 impulse);

/// Completes the record with the hit's object and point, and has its source deal it.
void DealDamageAt(const engine::RayHit& hit, DamageInfo damage);

}  // namespace Vantor
