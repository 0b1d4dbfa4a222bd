/*
 * Creates enemies in a chain: CreateEnemy makes one, counts down and, while some remain, starts a
 * routine that waits and calls it again.
 */
#include "level/ai/spawner.h"

using namespace engine;

namespace {
constexpr float kSecondsBetweenEnemies = 3;  // Game time: slow motion stretches it.
}

void Spawner::Describe(Type<Spawner>& type) {
    type.Field<&Spawner::_enemyPrefab>("_enemyPrefab")
        .Required()
        .Field<&Spawner::_numberOfAllEnemies>("_numberOfAllEnemies")
        .Operation<&Spawner::CreateEnemy>("CreateEnemy");
}

void Spawner::CreateEnemy() {
    _enemyPrefab->Instantiate(Object().WorldPose());
    // From 5, enemies come at 0, 3, 6, 9 and 12 seconds. Creation precedes the test, so even a
    // count of 0 gives one.
    if (--_numberOfAllEnemies > 0) Run(CreateNextLater());
}

Routine Spawner::CreateNextLater() {
    co_await Seconds(kSecondsBetweenEnemies);
    CreateEnemy();
}
