/*
 * Registers the player's camera reference on top of what its base describes.
 */
#include "player/control/player.h"

#include "player/control/player_camera.h"

namespace Vantor {

void Player::Describe(engine::Type<Player>& type) {
    type.Base<Humanoid>().Field<&Player::m_PlayerCamera>("m_PlayerCamera");
}

}  // namespace Vantor
