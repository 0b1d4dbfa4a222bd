/*
 * Keeps a saved count of calls to Add, and raises onSuccess when a check finds it at a multiple of
 * _every, or onFail otherwise.
 */
#include "meta/ui-kit/ordered_action.h"

#include <climits>

#include "foundation/shell/save_system.h"

namespace {
constexpr float kStartCheckDelay = 0.1f;  // Seconds of game time.
}

void OrderedAction::Events::Describe(engine::Type<Events>& type) {
    type.Field<&Events::onSuccess>("onSuccess").Field<&Events::onFail>("onFail");
}

void OrderedAction::Describe(engine::Type<OrderedAction>& type) {
    type.Field<&OrderedAction::_id>("_id")
        .Field<&OrderedAction::_every>("_every")
        .Field<&OrderedAction::_checkOnStart>("_checkOnStart")
        .Field<&OrderedAction::_events>("_events")
        .Operation<&OrderedAction::Add>("Add")
        .Operation<&OrderedAction::Check>("Check")
        .Operation<&OrderedAction::AddAndCheck>("AddAndCheck");
}

void OrderedAction::Wake() { _currentIndex = std::max(0, Saves::SaveSystem::Load(SaveKey(), 0)); }

void OrderedAction::Start() {
    if (_checkOnStart) CallLater(kStartCheckDelay, [this] { Check(); });
}

// Stops at INT_MAX instead of overflowing.
void OrderedAction::Add() { SetCount(std::min(_currentIndex, INT_MAX - 1) + 1); }

void OrderedAction::Check() {
    // With _every at 3, counts 1 and 2 fail and 3 succeeds; at -1 the remainder is 0 for any
    // count. The test for 0 has to precede the division.
    const bool due = _currentIndex > 0 && _every != 0 && _currentIndex % _every == 0;
    if (!due) return _events.onFail.Raise();
    // Reset before the event, so that a listener's Add counts from 0 and isn't lost.
    SetCount(0);
    _events.onSuccess.Raise();
}

void OrderedAction::AddAndCheck() {
    Add();
    Check();
}

void OrderedAction::SetCount(int count) {
    _currentIndex = count;
    Saves::SaveSystem::Save(count, SaveKey());
}
