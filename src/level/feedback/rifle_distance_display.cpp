#include "level/feedback/rifle_distance_display.h"

#include "level/ai/ai_entity.h"
#include "level/feedback/combo_counter.h"
#include "level/feedback/enemy_counter.h"

void RifleDistanceDisplay::Describe(engine::Type<RifleDistanceDisplay>& type) {
    type.Field<&RifleDistanceDisplay::_rayFire>("_rayFire")
        .Required()
        .Operation<&RifleDistanceDisplay::Enable>("Enable")
        .Operation<&RifleDistanceDisplay::Disable>("Disable");
}

void RifleDistanceDisplay::Enable() {
    if (!std::exchange(_listening, true)) EnemyCounter::Instance()->OnKilled.Add(this, &RifleDistanceDisplay::OnKilled);
}

void RifleDistanceDisplay::Disable() {
    if (std::exchange(_listening, false)) EnemyCounter::Instance()->OnKilled.RemoveAll(*this);
}

void RifleDistanceDisplay::OnKilled(engine::Ref<AIEntity> entity) const {
    const float distance = Distance(_rayFire->Position(), entity->Object().Position());
    EnemyComboKillCounter::Instance()->SetDistance(std::floor(distance * 100) / 100);
}
