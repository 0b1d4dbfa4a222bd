/*
 * Keeps a done flag in memory and in the save system, and picks which of two events to raise by
 * it. `Wake` has to load the flag before the other methods can judge by it.
 */
#include "foundation/shell/save_action.h"

#include "foundation/shell/save_system.h"

void SaveAction::Describe(engine::Type<SaveAction>& type) {
    type.Field<&SaveAction::_id>("_id")
        .Field<&SaveAction::onActionDone>("onActionDone")
        .Field<&SaveAction::onElse>("onElse")
        .Field<&SaveAction::_actionDone>("_actionDone")
        .Operation<&SaveAction::DoAction>("DoAction")
        .Operation<&SaveAction::DoActionWithoutSave>("DoActionWithoutSave")
        .Operation<&SaveAction::Check>("Check")
        .Operation<&SaveAction::DoElse>("DoElse");
}

// The field's own value is the default, so it stands when nothing is saved under `_id`.
void SaveAction::Wake() { _actionDone = Saves::SaveSystem::Load(_id, _actionDone); }

void SaveAction::DoAction() {
    if (_actionDone) return;
    onActionDone.Raise();
    MarkDone();
}

void SaveAction::Check() {
    if (_actionDone) return onActionDone.Raise();
    // Marked before the event, so a listener that calls `Check` again finds the action done.
    MarkDone();
    onElse.Raise();
}

void SaveAction::DoElse() {
    if (!_actionDone) onElse.Raise();
}

void SaveAction::MarkDone() {
    _actionDone = true;
    Saves::SaveSystem::Save(_actionDone, _id);
}
