/*
 * Empties an entity's health on the hit that reaches a set count.
 */
#include "level/enemies/hit_count_vitals.h"

using namespace engine;

void EntityHitCountVitals::Describe(Type<EntityHitCountVitals>& type) {
    type.Base<GenericVitals>().Field<&EntityHitCountVitals::_hitCount>("_hitCount");
}

bool EntityHitCountVitals::Try_ChangeHealth(const Vantor::DamageInfo& /*change*/) {
    // With a count of 3, the third hit empties it; with 0, the first does.
    if (++_currentHitTaken < _hitCount) return false;
    Entity()->Health.Set(0);
    return true;
}
