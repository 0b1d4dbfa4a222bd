/*
 * Keeps the player's place in an ordered list of level patterns and loads the scene that belongs
 * to it. The running level number is the source: MoveTo derives the loop and the scene from it,
 * and it is the way to change level. A win advances and saves the record; a load then reads it.
 * Loads end in LoadScene, which runs them through the transition if there is one.
 */
#include "foundation/shell/level_management.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_transition.h"
#include "foundation/shell/save_system.h"
#include "foundation/shell/screen_debugger.h"
#include "foundation/shell/time_controller.h"

namespace {

/// A win that leads to a scene beyond this one starts the game over.
constexpr int kLastPlayableScene = 33;
/// Far beyond any real game, and low enough that counting on from it can't overflow.
constexpr int kHighestCount = std::numeric_limits<int>::max() / 2;

}  // namespace

void LevelManagement::LevelIndexesData::Describe(engine::Type<LevelIndexesData>& type) {
    type.Field<&LevelIndexesData::current>("current")
        .Field<&LevelIndexesData::constant>("constant")
        .Field<&LevelIndexesData::loop>("loop")
        .Field<&LevelIndexesData::allPlayed>("allPlayed");
}

void LevelManagement::Describe(engine::Type<LevelManagement>& type) {
    type.Field<&LevelManagement::_patterns>("_patterns")
        .Field<&LevelManagement::_executeOnStart>("_executeOnStart")
        .Field<&LevelManagement::_levelTransition>("_levelTransition")
        .Field<&LevelManagement::_exception>("_exception")
        .Operation<&LevelManagement::AddLevel>("AddLevel")
        .Operation<&LevelManagement::AddAllPlayerLevelIndex>("AddAllPlayerLevelIndex")
        .Operation<&LevelManagement::Save>("Save")
        .Operation<&LevelManagement::ClearSaves>("ClearSaves")
        .Operation<&LevelManagement::LoadCurrentLevel>("LoadCurrentLevel")
        .Operation<&LevelManagement::LoadLevelIncrement>("LoadLevelIncrement")
        .Operation<&LevelManagement::LoadNextLevel>("LoadNextLevel")
        .Operation<&LevelManagement::LoadPrevLevel>("LoadPrevLevel")
        .Operation<&LevelManagement::ReloadLevel>("ReloadLevel")
        .Operation<&LevelManagement::LoadLevelIndex>("LoadLevelIndex")
        .Operation<&LevelManagement::LoadNextWithChanges>("LoadNextWithChanges")
        .Operation<&LevelManagement::LoadPrevWithChanges>("LoadPrevWithChanges");
}

int LevelManagement::RunningLevel() { return Instance() ? Instance()->ConstantLevel() : 1; }

int LevelManagement::GetNextRandom(int min, int max, int exception) {
    // Nothing needs excluding when the exception lies outside the range, and nothing can be when
    // the range holds a single number.
    if (exception < min || exception >= max || max - min == 1) return engine::Random().Range(min, max);
    // Draws from one number fewer and shifts the upper part past the gap: for 1 to 5 without 3,
    // draws of 1, 2 and 3 give 1, 2 and 4.
    const int drawn = engine::Random().Range(min, max - 1);
    return drawn < exception ? drawn : drawn + 1;
}

void LevelManagement::WakeAsInstance() {
    // Comes first, since the messages and the load below read the record.
    LoadRecord();
    engine::Log("<color=#f35f12>LevelManagement Loaded {0}</color>", ConstantLevel());
    ScreenDebugger::Log("LevelManagement", fmt::format("Loaded {0} / Exception {1}", LevelSceneIndex(), _exception));

    engine::Scenes::Loaded().Add(this, [this] {
        // Scenes below `_exception` come before the levels, so arriving in one doesn't end a
        // pending level load.
        if (engine::Scenes::ActiveIndex() >= _exception) _loading = false;
    });
    if (_executeOnStart) LoadCurrentLevel();
}

void LevelManagement::OnEnabled() { EventManager::onLevelWon.Add(this, &LevelManagement::AddLevel); }
void LevelManagement::OnDisabled() { EventManager::onLevelWon.Remove(this, &LevelManagement::AddLevel); }

void LevelManagement::LoadRecord() {
    // Gives Load a valid default for a player without a save.
    MoveTo(1);
    const LevelIndexesData saved = Saves::SaveSystem::Load(levelSaveKey, _levelIndexesData);

    // The running level number is what the player has seen; the rest follows from it.
    MoveTo(saved.constant);
    // MoveTo leaves this count alone, so it is brought into range separately.
    _levelIndexesData.allPlayed = engine::Clamp(saved.allPlayed, 1, kHighestCount);
    if (_levelIndexesData != saved) engine::Log("The level record was fitted to the level order");
}

// Takes 64 bits and clamps, so callers may pass a neighbouring number unchecked. With patterns of
// 3 and 4 levels, number 9 starts at place 8; the first pattern takes 3 and leaves 5, and 5 / 4
// adds one more pass of the last pattern, so the loop ends at 2.
void LevelManagement::MoveTo(int64_t constantLevel) {
    LevelIndexesData& record = _levelIndexesData;
    record.constant = static_cast<int>(std::clamp<int64_t>(constantLevel, 1, kHighestCount));
    record.loop = 0;

    int place = record.constant - 1;
    const int lastPattern = static_cast<int>(_patterns.size()) - 1;
    // Stops at the last pattern, which repeats for ever. With no patterns the bound is -1 and the
    // loop never runs.
    while (record.loop < lastPattern && place >= _patterns[record.loop]->Count()) {
        place -= _patterns[record.loop++]->Count();
    }
    // The count is checked because an empty last pattern would divide by zero.
    if (const auto pattern = GetCurrentPattern(); pattern && pattern->Count() > 0)
        record.loop += place / pattern->Count();
    record.current = GetCurrentScene();
}

void LevelManagement::AddLevel() {
    MoveTo(ConstantLevel() + 1);
    // Starting over resets the running number and what follows from it, but not `allPlayed`.
    if (LevelSceneIndex() > kLastPlayableScene) MoveTo(1);
    Save();
}

void LevelManagement::AddAllPlayerLevelIndex() {
    ++_levelIndexesData.allPlayed;
    Save();
}

void LevelManagement::Save() { Saves::SaveSystem::Save(_levelIndexesData, levelSaveKey); }

engine::Ref<LevelsPattern> LevelManagement::PatternAt(int position) const {
    if (_patterns.empty()) return nullptr;
    // Positions past the end give the last pattern, and negative ones the first.
    return _patterns[engine::Clamp(position, 0, static_cast<int>(_patterns.size()) - 1)];
}

int LevelManagement::CurrentPatternPosition() const {
    // Searches from the back and converts to a forward index: in A, B, C the pattern B is found
    // with two steps left to the reverse end, which gives 1. A pattern that isn't listed gives -1.
    return static_cast<int>(_patterns.rend() - std::find(_patterns.rbegin(), _patterns.rend(), GetCurrentPattern())) -
           1;
}

// Zero-based place of a level number, counted from the start of the current pass; negative for
// earlier levels. With patterns of 3 and 4 and loop 2, 7 levels are behind, so number 9 is at
// place 1. Needs at least one pattern, as it reads the last.
int64_t LevelManagement::PlaceInCurrentPattern(int constantLevelIndex) const {
    const int listed = std::min(LevelLoopCount(), static_cast<int>(_patterns.size()));
    int64_t played = int64_t{LevelLoopCount() - listed} * _patterns.back()->Count();
    for (int i = 0; i < listed; ++i) played += _patterns[i]->Count();
    return constantLevelIndex - played - 1;
}

int LevelManagement::GetCurrentIndex(int constantLevelIndex) const {
    if (_patterns.empty()) return LevelsPattern::kNoLevel;
    return GetCurrentPattern()->GetLevelIndex(PlaceInCurrentPattern(constantLevelIndex));
}

// Also looks into the neighbouring patterns. With patterns of 3 and 4 and loop 1, number 3 has
// place -1, which becomes place 2 of the first pattern, and number 8 has place 4, which becomes
// place 0 of the next.
int LevelManagement::GetCurrentIndexAdditional(int constantLevelIndex) const {
    if (_patterns.empty() || constantLevelIndex < 1) return LevelsPattern::kNoLevel;

    const int64_t place = PlaceInCurrentPattern(constantLevelIndex);
    const int count = GetCurrentPattern()->Count();
    if (place >= count) return GetNextPattern()->GetLevelIndex(place - count);
    if (place >= 0) return GetCurrentPattern()->GetLevelIndex(place);
    const auto previous = PatternAt(CurrentPatternPosition() - 1);
    return previous->GetLevelIndex(place + previous->Count());
}

std::string LevelManagement::GetLevelName(int level) const {
    return engine::Scenes::NameAt(GetCurrentIndexAdditional(level));
}

void LevelManagement::LoadCurrentLevel() {
    // Passes a function rather than a number, so the scene is looked up when the load happens,
    // after the transition has covered the screen.
    LoadScene([this] { return LevelSceneIndex(); });
}

void LevelManagement::LoadLevelIncrement(int /*increment*/) {
    // The argument is ignored. The flag swallows repeated presses until a level scene has loaded.
    if (!std::exchange(_loading, true)) LoadCurrentLevel();
}

void LevelManagement::LoadLevelIndex(int index) {
    // The last level is the last scene, however many scenes come before the first.
    const int lastLevel = engine::Scenes::Count() - 1;
    // Wraps around at both ends: with `_exception` 2 and 10 scenes, index 1 leads to 9 and index
    // 10 to 2.
    if (index < _exception) {
        index = lastLevel;
    } else if (index > lastLevel) {
        index = _exception;
    }
    LoadScene([index] { return index; });
}

void LevelManagement::LoadNextWithChanges() {
    MoveTo(ConstantLevel() + 1);
    LoadCurrentLevel();
    Save();
}

void LevelManagement::LoadPrevWithChanges() {
    // The first level has no predecessor, so nothing is loaded or saved.
    if (ConstantLevel() <= 1) return;
    MoveTo(ConstantLevel() - 1);
    LoadCurrentLevel();
    Save();
}

void LevelManagement::LoadScene(std::function<int()> buildIndex) {
    // The cover waits on game time: from a pause it would never finish.
    TimeController::RestoreForSceneChange();
    // Owns its copy of the function, because a transition may call it after this method has
    // returned.
    const auto load = [buildIndex = std::move(buildIndex)] {
        engine::Assets::ReleaseUnused();
        engine::Scenes::Load(buildIndex());
    };
    if (_levelTransition) {
        _levelTransition->StartTransition(load);
    } else {
        load();
    }
}
