/*
 * Turns level events and scene actions into analytics events. Two reporters subscribe while
 * enabled and keep a snapshot of the level, which they refresh when a level starts; its end is
 * reported from that snapshot and not from the live record. Another component sends an event
 * configured in the scene and then raises its own action. Without a level manager the snapshot is
 * empty and the level reports are skipped.
 */
#include "services/analytics/reporters.h"

#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_management.h"
#include "player/control/player.h"
#include "player/items/item.h"

std::optional<ReportedLevel> ReportedLevel::Current() {
    const auto levels = LevelManagement::Instance();
    if (!levels) return {};
    // The order must match the fields index, running and loop: they share one type, so a swap
    // would go unnoticed by the compiler.
    return ReportedLevel{levels->LevelIndex(), levels->ConstantLevel(), levels->LevelLoopCount()};
}

void LevelEventBehaviour::OnEnabled() {
    // A component enabled after the level has started misses that event, so the snapshot is taken
    // here too.
    _level = ReportedLevel::Current();
    EventManager::onLevelStarted.Add(this, &LevelEventBehaviour::Started);
    EventManager::onLevelLost.Add(this, &LevelEventBehaviour::Lost);
    EventManager::onLevelWon.Add(this, &LevelEventBehaviour::Won);
    EventManager::onLevelRestarted.Add(this, &LevelEventBehaviour::Restarted);
}

void LevelEventBehaviour::OnDisabled() {
    EventManager::onLevelStarted.RemoveAll(*this);
    EventManager::onLevelLost.RemoveAll(*this);
    EventManager::onLevelWon.RemoveAll(*this);
    EventManager::onLevelRestarted.RemoveAll(*this);
}

void LevelEventBehaviour::Frame() {
    if (_levelStarted) _timer += engine::Time::Delta();
}

void LevelEventBehaviour::OnQuit() {
    // Quitting in the middle of a level counts as its end. After a finish the flag is clear, so
    // quitting sends no second one.
    if (_levelStarted) Finish("game_closed");
}

void LevelEventBehaviour::Started() {
    _timer = 0;
    _levelStarted = true;
    _level = ReportedLevel::Current();
    if (!_level) return;

    // Needs no check of its own: a snapshot was just taken, which takes an existing instance.
    const auto levels = LevelManagement::Instance();
    CustomEvents::SendLevelEvent(_level->running);
    // Sent before AddAllPlayerLevelIndex below, so the value leaves out the start being reported.
    CustomEvents::SendNamePlacementParams("level_start_count", {{"value", std::to_string(levels->AllLevelPlayed())}});
    CustomEvents::SendLevelStart(_level->index, _level->running, _level->loop, false);
    levels->AddAllPlayerLevelIndex();
}

// Clearing the flag stops the timer, even when there is no snapshot to report. The time is rounded
// down, so 12.9 seconds are sent as 12.
void LevelEventBehaviour::Finish(const std::string& result) {
    _levelStarted = false;
    if (_level)
        CustomEvents::SendLevelEnd(_level->index, _level->running, _level->loop, result, false,
                                   engine::FloorToInt(_timer));
}

void WeaponEvents::Start() { _player = engine::FindInScene<Vantor::Player>(); }

void WeaponEvents::OnEnabled() {
    _level = ReportedLevel::Current();
    EventManager::onLevelStarted.Add(this, &WeaponEvents::OnStart);
    EventManager::onLevelWon.Add(this, &WeaponEvents::OnWon);
    EventManager::onLevelLost.Add(this, &WeaponEvents::OnLost);
}

void WeaponEvents::OnDisabled() {
    EventManager::onLevelStarted.RemoveAll(*this);
    EventManager::onLevelWon.RemoveAll(*this);
    EventManager::onLevelLost.RemoveAll(*this);
}

void WeaponEvents::OnStart() {
    // Must come before Report, which takes the level number from the snapshot.
    _level = ReportedLevel::Current();
    Report("level_start");
}

void WeaponEvents::Report(const std::string& state) const {
    if (!_level) return;
    // Without a player or an equipped item the event still goes out, with an empty weapon name.
    const Vantor::Items::ItemPtr item = _player ? _player->EquippedItem.Get() : nullptr;
    CustomEvents::SendNamePlacementParams(
        "weapon_wear",
        {{"weapon", item ? item->Name() : ""}, {"state", state}, {"level_number", std::to_string(_level->index)}});
}

void EventActionTunnel::Describe(engine::Type<EventActionTunnel>& type) {
    type.Field<&EventActionTunnel::_eventName>("_eventName")
        .Field<&EventActionTunnel::_params>("_params")
        .Field<&EventActionTunnel::_once>("_once")
        .Field<&EventActionTunnel::action>("action")
        .Operation<&EventActionTunnel::Invoke>("Invoke");
}

void EventActionTunnel::Invoke() {
    // The exchange marks the event as sent and yields the earlier state. With _once set, the first
    // call sees false and goes on, while later calls return without sending or raising the action.
    // With _once clear, every call goes on.
    if (std::exchange(_sent, true) && _once) return;
    CustomEvents::SendNamePlacementParams(_eventName, _params);
    action.Raise();
}

void NavigationAE::Describe(engine::Type<NavigationAE>& type) {
    type.Field<&NavigationAE::_navigationType>("_navigationType").Operation<&NavigationAE::Send>("Send");
}
