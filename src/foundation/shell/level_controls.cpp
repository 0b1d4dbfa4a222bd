/*
 * Turns button presses into scene loads and labels. Apart from the menu, which is loaded directly,
 * loads are passed to LevelManagement, which decides on the scene, the transition and the saved
 * progress. LevelManager finds it once at Start, while LevelChanger asks for the instance at each
 * press and does nothing without one.
 */
#include "foundation/shell/level_controls.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/time_controller.h"

void LevelManager::Describe(engine::Type<LevelManager>& type) {
    type.Field<&LevelManager::_loadScreen>("_loadScreen")
        .Operation<&LevelManager::ToMenu>("ToMenu")
        .Operation<&LevelManager::Restart>("Restart")
        .Operation<&LevelManager::LoadScene>("LoadScene")
        .Operation<&LevelManager::LoadNextLvl>("LoadNextLvl");
}

void LevelManager::Start() { _levelManagement = engine::FindInScene<LevelManagement>(); }

void LevelManager::ToMenu() {
    ShowLoadScreen();
    // This path bypasses LevelManagement, which restores time for its own loads, so it has to be
    // done here.
    TimeController::RestoreForSceneChange();
    engine::Scenes::Load(0);
}

void LevelManager::Restart() {
    // Loads the level that the record points at. The request is dropped while an earlier one is
    // still loading, but the restart is announced either way.
    _levelManagement->LoadLevelIncrement();
    EventManager::onLevelRestarted.Raise();
}

void LevelManager::LoadScene(int num) {
    ShowLoadScreen();
    _levelManagement->LoadLevelIndex(num);
}

// The same call as in Restart: a win has already moved the record on by one through AddLevel, so
// the current level is by then the next one.
void LevelManager::LoadNextLvl() { _levelManagement->LoadLevelIncrement(); }

void LevelManager::ShowLoadScreen() {
    // The load screen is optional.
    if (_loadScreen) _loadScreen->SetActive(true);
}

void LevelChanger::Describe(engine::Type<LevelChanger>& type) {
    type.Operation<&LevelChanger::Next>("Next").Operation<&LevelChanger::Prev>("Prev").Operation<&LevelChanger::Reload>(
        "Reload");
}

void LevelChanger::Next() {
    // Moves the record itself, without a win, and saves it.
    if (const auto levels = LevelManagement::Instance()) levels->LoadNextWithChanges();
}

void LevelChanger::Prev() {
    if (const auto levels = LevelManagement::Instance()) levels->LoadPrevWithChanges();
}

void LevelChanger::Reload() {
    if (const auto levels = LevelManagement::Instance()) levels->LoadLevelIncrement();
}

void LevelNumber::Describe(engine::Type<LevelNumber>& type) {
    type.Field<&LevelNumber::Text>("Text").Operation<&LevelNumber::ChangeLevelText>("ChangeLevelText");
}

void LevelNumber::ChangeLevelText() { Text->SetText(fmt::format("LEVEL {}", engine::Scenes::ActiveIndex())); }

void LevelComponent::Describe(engine::Type<LevelComponent>& type) {
    type.Operation<&LevelComponent::OnStart>("OnStart");
}
