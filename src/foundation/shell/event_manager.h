#pragma once
#include "engine/core/event.h"

/// The hub through which a level's life is announced. Its events last for the whole run.
class EventManager {
public:
    enum class LevelState { None, Lose, Win };

    static inline engine::Event<> onLevelStarted;
    static inline engine::Event<> onLevelFinished;
    static inline engine::Event<> onLevelLost;
    static inline engine::Event<> onPlayerDied;
    static inline engine::Event<> onHostageDied;
    static inline engine::Event<> onPlayerRevive;
    static inline engine::Event<> onHostageRevive;
    static inline engine::Event<> onLevelWon;
    static inline engine::Event<> onLevelRestarted;
    static inline engine::Event<> onDiedWithLevelEnd;
    static inline engine::Event<> onReviveWithLevelContinue;
    static inline engine::Event<bool> onInteractionStateChanged;
    static inline engine::Event<> onShootingStateEntered;
    static inline engine::Event<> onShootingStateExited;

    static LevelState State();

    static void StartLevel();
    /// These two are ignored once the level has a result.
    static void SendWinLevel();
    static void SendLoseLevel();
    static void FinishLevel() { onLevelFinished.Raise(); }

    /// A death holds the result at `Lose` without finishing the level; a revive opens it again.
    static void SendPlayerDie();
    static void SendHostageDie();
    static void SendPlayerRevive();
    static void SendHostageRevive();

    static void ChangeInteractionState(bool stateValue) { onInteractionStateChanged.Raise(stateValue); }
};
