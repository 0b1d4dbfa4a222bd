#pragma once
#include "foundation/framework/singleton.h"
#include "foundation/shell/levels_pattern.h"

class LevelTransition;

/// Keeps the player's place in the level order, advances it on a win, and loads level scenes.
/// The patterns are played one after another, and the last one repeats.
class LevelManagement : public SceneSingleton<LevelManagement> {
public:
    struct LevelIndexesData {
        static void Describe(engine::Type<LevelIndexesData>& type);
        bool operator==(const LevelIndexesData&) const = default;

        int current = 0;    ///< The build index of the scene to play.
        int constant = 1;   ///< The running level number.
        int loop = 0;       ///< Patterns played through.
        int allPlayed = 1;  ///< Level starts, from 1.
    };

    static constexpr std::string_view levelSaveKey = "@level";

    static void Describe(engine::Type<LevelManagement>& type);
    /// The live manager's `ConstantLevel`; 1 in a scene without one.
    static int RunningLevel();
    /// From `min` up to but excluding `max`, and never `exception` unless there is no other.
    static int GetNextRandom(int min, int max, int exception);

    int ConstantLevel() const { return _levelIndexesData.constant; }
    int LevelSceneIndex() const { return _levelIndexesData.current; }
    int LevelIndex() const { return LevelSceneIndex() - _exception; }
    int LevelNumber() const { return LevelIndex() + 1; }
    int LevelLoopCount() const { return _levelIndexesData.loop; }
    int AllLevelPlayed() const { return _levelIndexesData.allPlayed; }
    int LevelCount() const { return engine::Scenes::Count() - _exception; }

    void OnEnabled() override;
    void OnDisabled() override;

    void AddLevel();
    void AddAllPlayerLevelIndex();
    void Save();
    /// The level record is never wiped.
    void ClearSaves() {}

    engine::Ref<LevelsPattern> GetCurrentPattern() const { return PatternAt(LevelLoopCount()); }
    engine::Ref<LevelsPattern> GetNextPattern() const { return PatternAt(CurrentPatternPosition() + 1); }
    /// The build index of a running level of the current pattern, or `LevelsPattern::kNoLevel`.
    int GetCurrentIndex(int constantLevelIndex) const;
    /// The same, but it also looks one pattern ahead and one back.
    int GetCurrentIndexAdditional(int constantLevelIndex) const;
    int GetCurrentScene() const { return GetCurrentIndex(ConstantLevel()); }
    /// Empty for a level that is too far away to be named.
    std::string GetLevelName(int level) const;

    /// Every load restores normal time, and goes behind the transition if there is one.
    void LoadCurrentLevel();
    /// Loads the record's level, once: after a win that is the next one, otherwise the same again.
    void LoadLevelIncrement(int increment = 0);
    void LoadNextLevel() { LoadLevelIncrement(); }
    void LoadPrevLevel() { LoadLevelIncrement(); }
    void ReloadLevel() { LoadLevelIncrement(); }
    /// Leaves the record alone. Past either end of the levels it wraps round to the other.
    void LoadLevelIndex(int index);
    /// Steps through the order without playing.
    void LoadNextWithChanges();
    void LoadPrevWithChanges();

private:
    void WakeAsInstance() override;
    void LoadRecord();
    /// Sets the running level number, and the pattern and scene that belong to it.
    void MoveTo(int64_t constantLevel);
    void LoadScene(std::function<int()> buildIndex);

    engine::Ref<LevelsPattern> PatternAt(int position) const;
    int CurrentPatternPosition() const;
    int64_t PlaceInCurrentPattern(int constantLevelIndex) const;

    std::vector<engine::Ref<LevelsPattern>> _patterns;
    bool _executeOnStart = false;
    engine::Ref<LevelTransition> _levelTransition;
    int _exception = 1;  ///< Scenes at the start of the build order that aren't levels.
    bool _loading = false;
    LevelIndexesData _levelIndexesData;
};
