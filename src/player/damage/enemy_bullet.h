#pragma once
#include "engine/scene/component.h"

/// Marks an object that hurts the player's body by touching it.
class EnemyBullet : public engine::Component {};
