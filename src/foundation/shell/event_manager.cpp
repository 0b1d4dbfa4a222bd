/*
 * Holds the level's result for the run and turns requests into events. Win and lose requests pass
 * only while there is no result; starts, deaths and revives set the state whatever it was. All of
 * them go through Enter, which fixes the order of state and events.
 */
#include "foundation/shell/event_manager.h"

#include "engine/core/run_scoped.h"

namespace {

using LevelState = EventManager::LevelState;

engine::RunScoped<LevelState> levelState(LevelState::None);

/// The state changes first, so that it already governs the requests that listeners make.
template <class... Events>
void Enter(LevelState state, const Events&... announcements) {
    *levelState = state;
    (announcements.Raise(), ...);
}

}  // namespace

LevelState EventManager::State() { return *levelState; }

void EventManager::StartLevel() { Enter(LevelState::None, onLevelStarted); }

void EventManager::SendWinLevel() {
    // The first result wins: a listener of onLevelFinished that asks for a loss here already finds
    // Win and is ignored.
    if (State() == LevelState::None) Enter(LevelState::Win, onLevelFinished, onLevelWon);
}

void EventManager::SendLoseLevel() {
    if (State() == LevelState::None) Enter(LevelState::Lose, onLevelFinished, onLevelLost);
}

// Unlike SendLoseLevel this has no guard, so a repeated death is announced again.
void EventManager::SendPlayerDie() { Enter(LevelState::Lose, onPlayerDied, onDiedWithLevelEnd); }
void EventManager::SendHostageDie() { Enter(LevelState::Lose, onHostageDied, onDiedWithLevelEnd); }
void EventManager::SendPlayerRevive() { Enter(LevelState::None, onPlayerRevive, onReviveWithLevelContinue); }
void EventManager::SendHostageRevive() { Enter(LevelState::None, onHostageRevive, onReviveWithLevelContinue); }
