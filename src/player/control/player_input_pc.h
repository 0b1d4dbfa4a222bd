#pragma once
#include "player/control/player.h"

namespace Vantor {

/// Drives the player from the keyboard and the mouse; the bindings are in `game.json`.
class PlayerInput_PC : public PlayerComponent {
public:
    static void Describe(engine::Type<PlayerInput_PC>& type);

    void Frame() override;
    void Fire() { Player()->UseItem.Try(false, 0); }
};

}  // namespace Vantor
