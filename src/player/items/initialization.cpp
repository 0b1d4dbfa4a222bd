/*
 * Joins the interface to the player once a scene has loaded, doing nothing when either is absent.
 */
#include "player/items/initialization.h"

#include "engine/scene/scenes.h"
#include "player/control/player.h"
#include "player/hud/ui_manager.h"

void Initialization::OnSceneLoaded() {
    const auto hud = engine::FindInScene<Vantor::UserInterface::UIManager>();
    const auto player = engine::FindInScene<Vantor::Player>();
    if (hud && player) hud->AttachToPlayer(*player);
}
