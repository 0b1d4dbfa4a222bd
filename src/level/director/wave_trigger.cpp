/*
 * Runs one fight from the player's entry to the last enemy. EnterTrigger wakes both lists of
 * enemies and hooks itself to their deaths; CheckIsNull prunes the lists and, once both are empty,
 * ends the spot and sends the player and the partner on. The flags _isEntered and _isCleared only
 * go from false to true, so a spot is played once.
 */
#include "level/director/wave_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/gizmos.h"
#include "foundation/shell/event_manager.h"
#include "level/ai/ai_entity.h"
#include "level/ai/transitions.h"
#include "level/director/game_process.h"
#include "level/enemies/body.h"
#include "level/enemies/enemy.h"
#include "level/hostages/partner.h"
#include "player/control/player.h"

void WaveTrigger::Describe(engine::Type<WaveTrigger>& type) {
    type.Field<&WaveTrigger::Enemies>("Enemies")
        .Field<&WaveTrigger::Entities>("Entities")
        .Field<&WaveTrigger::_playerSpeed>("_playerSpeed")
        .Field<&WaveTrigger::_playerRotationSpeed>("_playerRotationSpeed")
        .Range(0.01, 100)
        .Field<&WaveTrigger::_playerRotationDelay>("_playerRotationDelay")
        .Field<&WaveTrigger::_waitTime>("_waitTime")
        .Field<&WaveTrigger::_disableShoot>("_disableShoot")
        .Field<&WaveTrigger::onActivated>("onActivated")
        .Field<&WaveTrigger::onCleared>("onCleared");
}

void WaveTrigger::Start() {
    _gameProcess = GameProcess::Instance();
    partner = engine::FindInScene<Partner>();
}

void WaveTrigger::OnTriggerEntered(engine::Collider& other) { EnterTrigger(other.Object()); }

void WaveTrigger::DrawGizmos() {
    constexpr engine::Color kCyan(0, 1, 1);
    const engine::Mat4& frame = Object().WorldMatrix();
    // All three boxes are drawn in the object's own frame, so they turn with it; the long red one
    // follows its local z axis.
    engine::Gizmos::DrawBox({0, 0.5f, 0}, engine::Vec3::One(), kCyan, frame);
    engine::Gizmos::DrawBox({0, 0.5f, 1}, {0.25f, 1, 1}, kCyan, frame);
    engine::Gizmos::DrawBox({0, 0.5f, 10}, {0.1f, 1, 20}, engine::Color::Red(), frame);
}

void WaveTrigger::EnterTrigger(const engine::SceneObject& playerObject) {
    if (_isEntered || !playerObject.Get<Vantor::Player>()) return;
    // Set before any event is raised, so a handler that leads back here finds the spot already
    // entered.
    _isEntered = true;
    if (!Entities.empty() || !Enemies.empty()) EventManager::onShootingStateEntered.Raise();
    for (const engine::Ref<AIEntity>& entity : Entities) {
        if (!entity) continue;
        entity->Peek();
        if (const auto body = entity->Body()) body->events.onDied.Add(this, &WaveTrigger::CheckIsNull);
    }
    for (const engine::Ref<Enemy>& enemy : Enemies) {
        if (!enemy) continue;
        // The older enemies get a reference to this spot instead of an event subscription.
        enemy->waveTrigger = this;
        if (const auto wakeUp = enemy->Object().GetInChildren<PeekTransition>()) wakeUp->Transit();
    }
    if (const auto volume = Object().Get<engine::Collider>()) volume->SetEnabled(false);
    onActivated.Raise();
    // Called at once because nobody may be left alive: a spot with empty lists is cleared right
    // here.
    CheckIsNull();
}

void WaveTrigger::CheckIsNull() {
    // Body sets its died flag before it raises onDied, so the entity that has just died is already
    // dropped in this pass.
    std::erase_if(Entities, [this](const engine::Ref<AIEntity>& entity) {
        if (!entity) return true;
        if (const auto body = entity->Body()) return body->IsDied();
        // It can't die, and would hold the player here for good; the enemy counter leaves it out too.
        engine::LogWarning("{} doesn't wait for {}: it has no Body", DebugName(), entity->Object().Path());
        return true;
    });
    std::erase_if(Enemies, [](const engine::Ref<Enemy>& enemy) { return !enemy || enemy->isDead; });
    if (!IsFighting() || !Entities.empty() || !Enemies.empty()) return;

    // Set before the events, so a CheckIsNull called from a handler stops at IsFighting and the
    // player isn't moved on twice.
    _isCleared = true;
    onCleared.Raise();
    if (_disableShoot) EventManager::onShootingStateExited.Raise();
    _gameProcess->MoveToNextTarget(_waitTime);
    if (partner) partner->MoveToNextPoint();
}
