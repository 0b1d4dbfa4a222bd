/*
 * Holds the player's keys and the names of the key boxes already taken, both in one saved record.
 * Adding and removing keys goes through SetKeyCount, which limits, announces and stores the count.
 * A box passed to AddKeyAfterWin is queued first and recorded only once the level is won.
 */
#include "meta/cases/case_opening.h"

#include "foundation/shell/event_manager.h"
#include "foundation/shell/save_system.h"

void CaseOpening::SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field<&SaveData::openedBoxNames>("openedBoxNames").Field<&SaveData::keyCount>("keyCount");
}

void CaseOpening::Describe(engine::Type<CaseOpening>& type) {
    type.Field<&CaseOpening::_demoInitialKeyCount>("_demoInitialKeyCount")
        .Operation<&CaseOpening::AddFreeKey>("AddFreeKey")
        .Operation<&CaseOpening::RemoveKeys>("RemoveKeys")
        .Operation<&CaseOpening::AddKeyAfterWin>("AddKeyAfterWin")
        .Operation<&CaseOpening::MakeDisabledAll>("MakeDisabledAll")
        .Operation<&CaseOpening::ResetKeys>("ResetKeys")
        .Operation<&CaseOpening::Clear>("Clear");
}

// Loaded on waking, because key boxes and the case screen ask when they start.
void CaseOpening::WakeAsInstance() {
    _saveData = Saves::SaveSystem::Load(SAVE_KEY, SaveData{.keyCount = _demoInitialKeyCount});
    _saveData.keyCount = std::clamp(_saveData.keyCount, 0, kLargestCaseCount);
}

void CaseOpening::OnEnabled() { EventManager::onLevelWon.Add(this, &CaseOpening::RunAfterWinActions); }

void CaseOpening::OnDisabled() { EventManager::onLevelWon.Remove(this, &CaseOpening::RunAfterWinActions); }

bool CaseOpening::HasOpened(const std::string& boxName) const {
    return std::ranges::find(_saveData.openedBoxNames, boxName) != _saveData.openedBoxNames.end();
}

void CaseOpening::AddKey(const std::string& boxName, int /*amount*/) {
    // A box is recorded once; a repeat changes nothing and skips the save.
    if (HasOpened(boxName)) return;
    _saveData.openedBoxNames.push_back(boxName);
    Saves::SaveSystem::Save(_saveData, SAVE_KEY);
}

void CaseOpening::AddKeyAfterWin(const std::string& boxName) {
    // The name is copied into the action, since the caller's string may be gone when the level is
    // won.
    _afterWinActions.push_back([this, boxName] { AddKey(boxName, 0); });
}

void CaseOpening::Clear() { Saves::SaveSystem::Clear(SAVE_KEY); }

void CaseOpening::SetKeyCount(int64_t count) {
    // The 64-bit sum cannot overflow before it is clamped. Taking 3 keys from 2 leaves 0.
    _saveData.keyCount = static_cast<int>(std::clamp<int64_t>(count, 0, kLargestCaseCount));
    OnKeyCountChanged.Raise(KeyCount());
    Saves::SaveSystem::Save(_saveData, SAVE_KEY);
}

void CaseOpening::RunAfterWinActions() {
    // The list is emptied before the actions run, so a second win event finds nothing to repeat.
    for (const auto& action : std::exchange(_afterWinActions, {})) action();
}
