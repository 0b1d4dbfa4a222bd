/*
 * Keeps one manager alive across scene loads and points it at the new scene's player and interface
 * after each. Wake settles which instance stays, and OnSceneLoaded refreshes both references. The
 * spawn methods fall back on the player reference, so a scene with a player must have loaded
 * before they run. Position and rotation are asked for separately but belong together, as
 * PlayerSpawnPoints remembers the child it picked last.
 */
#include "player/items/game_manager.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "player/control/player.h"
#include "player/hud/ui_manager.h"

namespace Vantor {

engine::Vec3 PlayerSpawnPoints::GetRandomSpawnPoint() {
    if (Object().ChildCount() == 0) return {};
    // Remembered so that a later GetRandomRotation answers for the same child.
    m_Chosen = Object().Child(engine::Random().Range(0, Object().ChildCount()));
    return m_Chosen->Position();
}

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.Field<&GameManager::m_GameScenes>("m_GameScenes")
        .Field<&GameManager::m_CustomCursorTex>("m_CustomCursorTex")
        .Operation<&GameManager::StartGame>("StartGame")
        .Operation<&GameManager::SetPlayerPosition>("SetPlayerPosition")
        .Operation<&GameManager::Quit>("Quit");
}

void GameManager::Wake() {
    // A second instance removes its own object here and returns before it can touch the cursor or
    // be kept.
    if (Instance() != this) return Object().Destroy();
    if (m_CustomCursorTex) engine::Cursor().image = m_CustomCursorTex;
    Object().KeepAcrossScenes();
}

void GameManager::Start() { engine::WarmUpShaders(); }

void GameManager::OnSceneLoaded() {
    // Both references are overwritten on each load, so neither can go on naming something from the
    // scene before.
    m_CurrentPlayer = engine::FindInScene<Player>();
    m_CurrentInterface = engine::FindInScene<UserInterface::UIManager>();
    if (m_CurrentPlayer && m_CurrentInterface) m_CurrentInterface->AttachToPlayer(*m_CurrentPlayer);
}

void GameManager::StartGame(int index) {
    CaptureCursor(true);
    if (index == kActiveScene) {
        // Index -1 reloads the running scene. With three listed scenes, 0 to 2 pick from the list
        // and 3 matches neither branch.
        engine::Scenes::LoadInBackground(engine::Scenes::ActiveName());
    } else if (index >= 0 && index < std::ssize(m_GameScenes)) {
        engine::Scenes::LoadInBackground(m_GameScenes[index].SceneName());
    }
}

void GameManager::Quit() { engine::Application::Current().Quit(); }

void GameManager::SetPlayerPosition() {
    // Must come before the rotation: this call picks the child whose rotation GetSpawnRotation
    // then reads.
    const engine::Vec3 position = GetSpawnPoint();
    m_CurrentPlayer->Object().SetWorldPose({position, GetSpawnRotation()});
}

engine::Vec3 GameManager::GetSpawnPoint() const {
    const engine::Ref<PlayerSpawnPoints> points = engine::FindInScene<PlayerSpawnPoints>();
    const engine::Vec3 point = points ? points->GetRandomSpawnPoint() : engine::Vec3();
    // Zero stands for "no point", which covers both a scene without the component and a component
    // without children; the player then stays where it is.
    return point != engine::Vec3() ? point : m_CurrentPlayer->Object().Position();
}

engine::Quat GameManager::GetSpawnRotation() const {
    const engine::Ref<PlayerSpawnPoints> points = engine::FindInScene<PlayerSpawnPoints>();
    return points ? points->GetRandomRotation() : m_CurrentPlayer->Object().Rotation();
}

void CaptureCursor(bool captured) {
    engine::Cursor().visible = !captured;
    engine::Cursor().locked = captured;
}

}  // namespace Vantor
