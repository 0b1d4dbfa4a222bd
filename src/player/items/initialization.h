#pragma once
#include "engine/scene/component.h"

/// Attaches the scene's HUD to its player, in scenes that have no game manager to do it.
class Initialization : public engine::Component {
public:
    void OnSceneLoaded() override;
};
