/*
 * Each call to MoveTowardsToTarget writes a fresh walking direction to the player's move input,
 * and Stop clears it; both do nothing while no player has been found by Start.
 */
#include "level/director/movement.h"

#include "engine/scene/scenes.h"
#include "player/control/player.h"

void Movement::Describe(engine::Type<Movement>& type) {
    type.Field<&Movement::_moveSpeed>("_moveSpeed").Operation<&Movement::Stop>("Stop");
}

void Movement::Start() { _player = engine::FindInScene<Vantor::Player>(); }

void Movement::MoveTowardsToTarget(const engine::SceneObject& target, float speed) {
    if (!_player) return;
    _isStopped = false;
    const engine::Vec3 direction = (target.Position() - Object().Position()).Normalized();
    // A speed of -1 selects _moveSpeed, while 0 is taken as given.
    _player->MoveInput.Set(engine::Vec2(direction.x, direction.z) * (speed < 0 ? _moveSpeed : speed));
}

void Movement::Stop() {
    if (!_player) return;
    _isStopped = true;
    _player->MoveInput.Set({});
}
