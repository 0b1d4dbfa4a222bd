#pragma once
#include "engine/scene/component.h"

/// Marks an object that hurts the player's body by touching it. It ends at the first thing it touches.
class EnemyBullet : public engine::Component {
public:
    void OnContactBegan(const engine::Contact& /*contact*/) override { Object().Destroy(); }
};
