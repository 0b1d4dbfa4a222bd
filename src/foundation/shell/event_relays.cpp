/*
 * Links the static event hub to events that belong to scene components. Relays listen between
 * OnEnabled and OnDisabled and pass the hub's events on, while the activators raise their own
 * events once they start. IndexCondition instead collects numbers through Apply until its list is
 * complete.
 */
#include "foundation/shell/event_relays.h"

void EventManagerCallback::Describe(engine::Type<EventManagerCallback>& type) {
    type.Field<&EventManagerCallback::action>("action")
        .Operation<&EventManagerCallback::SendEvent>("SendEvent")
        .Operation<&EventManagerCallback::SendCallback>("SendCallback");
}

void EventManagerBehaviour::Describe(engine::Type<EventManagerBehaviour>& type) {
    type.Field<&EventManagerBehaviour::onLevelStarted>("onLevelStarted")
        .Field<&EventManagerBehaviour::onLevelLost>("onLevelLost")
        .Field<&EventManagerBehaviour::onLevelWon>("onLevelWon");
}

void EventManagerBehaviour::OnEnabled() {
    // The component is the key of each subscription, and OnDisabled removes by that key. An event
    // added here needs its removal there, or it would go on being relayed while disabled, and
    // twice after the next enabling.
    EventManager::onLevelStarted.Add(this, [this] { onLevelStarted.Raise(); });
    EventManager::onLevelLost.Add(this, [this] { onLevelLost.Raise(); });
    EventManager::onLevelWon.Add(this, [this] { onLevelWon.Raise(); });
}

void EventManagerBehaviour::OnDisabled() {
    EventManager::onLevelStarted.RemoveAll(*this);
    EventManager::onLevelLost.RemoveAll(*this);
    EventManager::onLevelWon.RemoveAll(*this);
}

void EventActivator::Describe(engine::Type<EventActivator>& type) { type.Field<&EventActivator::Event>("Event"); }

void EventGroupActivator::Describe(engine::Type<EventGroupActivator>& type) {
    type.Field<&EventGroupActivator::EventArray>("EventArray");
}

void EventGroupActivator::Start() {
    for (const engine::Event<>& event : EventArray) event.Raise();
}

void IndexCondition::Describe(engine::Type<IndexCondition>& type) {
    type.Field<&IndexCondition::_indexes>("_indexes")
        .Field<&IndexCondition::action>("action")
        .Field<&IndexCondition::_conditionDone>("_conditionDone")
        .Operation<&IndexCondition::Apply>("Apply");
}

void IndexCondition::Apply(int index) {
    // Serves both as the test for a repeated number and as the test for completeness.
    const auto isDone = [this](int wanted) { return std::ranges::find(_doneIndexes, wanted) != _doneIndexes.end(); };
    if (isDone(index)) return;
    // Stored before the check, so that the number just given counts. With `_indexes` 1 and 2,
    // Apply(2) stores it, Apply(1) raises, and a second Apply(1) returns early. With an empty list
    // the first call raises.
    _doneIndexes.push_back(index);
    if (!std::ranges::all_of(_indexes, isDone)) return;
    _conditionDone = true;
    action.Raise();
}
