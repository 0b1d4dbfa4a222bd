/*
 * Gathers the scene's enemies as it wakes and counts them down as they die. Wake subscribes to
 * both families; a death ends in CountDeath, which lowers the count, tells the subclass through
 * OnCountChanged and then raises OnAnyKilled. EnemyTextCounter writes the count out, and
 * EnemyDiedChecker reads it through Instance.
 */
#include "level/feedback/enemy_counter.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "foundation/shell/event_manager.h"
#include "level/ai/ai_entity.h"
#include "level/enemies/body.h"
#include "level/enemies/enemy.h"

void EnemyCounter::Wake() {
    _instance = this;
    Entities = engine::FindAllInScene<AIEntity>(engine::Inactive::Include);
    // One that can't die would keep the count from ever reaching 0.
    std::erase_if(Entities, [](const engine::Ref<AIEntity>& entity) {
        if (entity->Body()) return false;
        engine::LogWarning("{} isn't counted among the enemies: it has no Body", entity->Object().Path());
        return true;
    });
    Enemies = engine::FindAllInScene<Enemy>(engine::Inactive::Include);
    _currentEnemiesCount = _maxEnemiesCount = static_cast<int>(Entities.size() + Enemies.size());
    for (const engine::Ref<AIEntity>& entity : Entities) {
        // The lambda keeps the entity, for OnKilled has to name who died.
        entity->Body()->events.onDied.Add(this, [this, entity] {
            OnKilled.Raise(entity);
            CountDeath();
        });
    }
    for (const engine::Ref<Enemy>& enemy : Enemies) enemy->onDied.Add(this, &EnemyCounter::CountDeath);
    // Sends the full count at once, such as 5/5, so the display needn't wait for the first death.
    OnCountChanged(_currentEnemiesCount, _maxEnemiesCount);
}

void EnemyCounter::CountDeath() {
    _currentEnemiesCount = std::max(_currentEnemiesCount - 1, 0);
    OnCountChanged(_currentEnemiesCount, _maxEnemiesCount);
    OnAnyKilled.Raise();
}

void EnemyTextCounter::Describe(engine::Type<EnemyTextCounter>& type) {
    type.Field<&EnemyTextCounter::_text>("_text").Required();
}

void EnemyTextCounter::OnCountChanged(int current, int max) { _text->SetText(fmt::format("{}/{}", current, max)); }

void EnemyDiedChecker::Describe(engine::Type<EnemyDiedChecker>& type) {
    type.Operation<&EnemyDiedChecker::Check>("Check");
}

void EnemyDiedChecker::Check() {
    // A level that began with no enemies has a count of 0 and passes as well.
    if (EnemyCounter::Instance()->CurrentEnemiesCount() <= 0) EventManager::SendWinLevel();
}
