#include "player/damage/damage_dealer.h"

namespace Vantor {

void EntityDamageDealer::Start() {
    Entity()->DealDamage.SetTryer(this, [this](const DamageInfo& damage, engine::Ref<IDamageable> damageable) {
        return DealDamage(damage, damageable);
    });
}

bool EntityDamageDealer::DealDamage(const DamageInfo& damage, engine::Ref<IDamageable> damageable) {
    if (!damageable && damage.HitObject) damageable = damage.HitObject->Get<IDamageable>();
    if (!damageable) return false;
    DealDamage(*damageable, damage);
    return true;
}

void EntityDamageDealer::DealDamage(IDamageable& damageable, const DamageInfo& damage) {
    damageable.TakeDamage(damage);
}

void DamageDealerObject::Describe(engine::Type<DamageDealerObject>& type) {
    type.Operation<&DamageDealerObject::ActivateDamage>("ActivateDamage");
}

}  // namespace Vantor
