/*
 * Measures how far each killed enemy was from a chosen scene object and hands the distance to the
 * combo counter. Enable subscribes to the enemy counter's kill event and Disable unsubscribes; the
 * _listening flag makes repeated calls to either harmless.
 */
#include "level/feedback/rifle_distance_display.h"

#include "engine/core/log.h"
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
    if (std::exchange(_listening, true)) return;
    if (const auto counter = EnemyCounter::Instance()) {
        counter->OnKilled.Add(this, &RifleDistanceDisplay::OnKilled);
    } else {
        // _listening is already true here, so another Enable does nothing until Disable has been
        // called.
        WarnOnce("hears of no kills: the scene has no EnemyCounter");
    }
}

void RifleDistanceDisplay::Disable() {
    if (!std::exchange(_listening, false)) return;
    if (const auto counter = EnemyCounter::Instance()) counter->OnKilled.RemoveAll(*this);
}

void RifleDistanceDisplay::OnKilled(engine::Ref<AIEntity> entity) {
    const auto combo = EnemyComboKillCounter::Instance();
    if (!combo) return WarnOnce("shows no kill distances: the scene has no EnemyComboKillCounter");
    const float distance = Distance(_rayFire->Position(), entity->Object().Position());
    // Cuts the distance to two decimals without rounding up: 12.348 becomes 1234.8, then 1234,
    // then 12.34.
    combo->SetDistance(std::floor(distance * 100) / 100);
}

// Both warnings share one flag, so a component logs only the first problem it meets.
void RifleDistanceDisplay::WarnOnce(std::string_view problem) {
    if (!std::exchange(_warned, true)) engine::LogWarning("{} {}", DebugName(), problem);
}
