/*
 * Pauses and resumes the game from a key or from named operations. TogglePause is the one place
 * where the player's Pause activity, the time scale, the panels and the cursor change, so that
 * they stay in step. The key and LoadScene both go through it.
 */
#include "player/hud/pause_menu.h"

#include "engine/input/input.h"
#include "player/control/player.h"
#include "player/items/game_manager.h"

namespace Vantor::UserInterface {

void PauseMenu::Describe(engine::Type<PauseMenu>& type) {
    type.Field<&PauseMenu::m_Panel>("m_Panel")
        .Required()
        .Field<&PauseMenu::m_MapSelectionPanel>("m_MapSelectionPanel")
        .Required()
        .Field<&PauseMenu::m_UseKeyToPause>("m_UseKeyToPause")
        .Field<&PauseMenu::m_PauseKey>("m_PauseKey")
        .Operation<&PauseMenu::TogglePause>("TogglePause")
        .Operation<&PauseMenu::ToggleMapSelection>("ToggleMapSelection")
        .Operation<&PauseMenu::LoadScene>("LoadScene")
        .Operation<&PauseMenu::Quit>("Quit");
}

void PauseMenu::Start() { CaptureCursor(true); }

void PauseMenu::Frame() {
    // The new state is the opposite of the player's own Pause activity, not of a flag kept here,
    // so the key also ends a pause that was begun elsewhere.
    if (m_UseKeyToPause && engine::Input::WasPressed(m_PauseKey))
        TogglePause(!GameManager::Instance()->CurrentPlayer()->Pause.Active());
}

void PauseMenu::TogglePause(bool pause) {
    Activity& paused = GameManager::Instance()->CurrentPlayer()->Pause;
    if (pause) {
        paused.ForceStart();
    } else {
        paused.ForceStop();
        // Closed on resuming, so the next pause doesn't open with the map selection still up.
        m_MapSelectionPanel->TryShow(false);
    }
    engine::Time::SetScale(pause ? 0 : 1);
    m_Panel->TryShow(pause);
    CaptureCursor(!pause);
}

void PauseMenu::LoadScene(int index) {
    // Resuming first puts the time scale back to 1 and ends the Pause activity before the scene is
    // started.
    TogglePause(false);
    GameManager::Instance()->StartGame(index);
}

void PauseMenu::Quit() { GameManager::Instance()->Quit(); }

}  // namespace Vantor::UserInterface
