#pragma once
#include "engine/input/input_source.h"
#include "player/hud/panel.h"

namespace Vantor::UserInterface {

/// The desktop's pause menu. It sets the time scale itself, apart from the time controller.
class PauseMenu : public engine::Component {
public:
    static void Describe(engine::Type<PauseMenu>& type);

    void Start() override;
    void Frame() override;

    void TogglePause(bool pause);
    void ToggleMapSelection() { m_MapSelectionPanel->TryShow(!m_MapSelectionPanel->IsVisible()); }
    /// An index into the game manager's scenes.
    void LoadScene(int index);
    void Quit();

private:
    engine::Ref<Panel> m_Panel;
    engine::Ref<Panel> m_MapSelectionPanel;
    bool m_UseKeyToPause = true;
    engine::Key m_PauseKey = engine::Key::Escape;
};

}  // namespace Vantor::UserInterface
