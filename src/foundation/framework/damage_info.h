#pragma once
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace engine {
class SceneObject;
}

namespace Vantor {

class Entity;

enum class DamageType { Generic, Cut, Hit, Stab, Bullet, Explosion, Fire };

/// One change of health and how it came about. Always passed by copy. Name what is known:
/// `DamageInfo{.Delta = -10, .Source = entity, .DamageType = DamageType::Bullet}`.
struct DamageInfo {
    float Delta = 0;  ///< Negative for damage, positive for healing.
    engine::Ref<Entity> Source;
    Vantor::DamageType DamageType = Vantor::DamageType::Generic;
    engine::Ref<engine::SceneObject> HitObject;
    engine::Vec3 HitPoint;
    engine::Vec3 HitDirection;
    float HitImpulse = 0;  ///< The push along `HitDirection`.
    engine::Vec3 HitNormal;
};

/// Anything that takes damage: hitboxes, props, barrels.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(DamageInfo damage) = 0;
};

}  // namespace Vantor
