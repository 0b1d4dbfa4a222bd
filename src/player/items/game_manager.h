#pragma once
#include "foundation/framework/editable_list.h"
#include "foundation/framework/singleton.h"

namespace engine {
class Sprite;
}
namespace Vantor::UserInterface {
class UIManager;
}

namespace Vantor {

class Player;

/// Where the player may respawn: at any of its children.
class PlayerSpawnPoints : public engine::Component {
public:
    /// Zero when it has none.
    engine::Vec3 GetRandomSpawnPoint();
    /// That of the point chosen last.
    engine::Quat GetRandomRotation() const { return (m_Chosen ? *m_Chosen : Object()).Rotation(); }

private:
    engine::Ref<engine::SceneObject> m_Chosen;
};

/// Outlives scenes. After each load it finds the player and attaches the HUD to it.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int kActiveScene = -1;

    static void Describe(engine::Type<GameManager>& type);

    void Wake() override;
    void Start() override;
    void OnSceneLoaded() override;

    engine::Ref<Player> CurrentPlayer() const { return m_CurrentPlayer; }
    engine::Ref<UserInterface::UIManager> CurrentInterface() const { return m_CurrentInterface; }

    /// Loads one of its scenes, or `kActiveScene` again; any other index loads nothing.
    void StartGame(int index);
    void Quit();

    void SetPlayerPosition();
    engine::Vec3 GetSpawnPoint() const;
    engine::Quat GetSpawnRotation() const;

private:
    std::vector<SceneField> m_GameScenes;
    engine::Ref<engine::Sprite> m_CustomCursorTex;

    engine::Ref<Player> m_CurrentPlayer;
    engine::Ref<UserInterface::UIManager> m_CurrentInterface;
};

/// Hides the mouse cursor and keeps it in the window, or lets it go.
void CaptureCursor(bool captured);

}  // namespace Vantor
