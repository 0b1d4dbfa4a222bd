#pragma once
#include "engine/scene/component.h"

namespace Vantor {
class Player;
}

/// Walks the player straight at a target, through the player's move input.
class Movement : public engine::Component {
public:
    static constexpr float kOwnSpeed = -1;

    static void Describe(engine::Type<Movement>& type);

    bool IsStopped() const { return _isStopped; }

    void Start() override;

    /// For every frame of a walk. A negative speed means the walker's own.
    void MoveTowardsToTarget(const engine::SceneObject& target, float speed);
    void Stop();

private:
    float _moveSpeed = 5;
    engine::Ref<Vantor::Player> _player;
    bool _isStopped = true;
};
