#pragma once
#include "engine/scene/component.h"

class AIEntity;
class Enemy;
class GameProcess;
class Partner;

/// A shooting spot: wakes its enemies when the player enters, and sends the player on when they are dead.
class WaveTrigger : public engine::Component {
public:
    static void Describe(engine::Type<WaveTrigger>& type);

    std::vector<engine::Ref<Enemy>> Enemies;  ///< Of the older family; each takes itself off when it dies.
    std::vector<engine::Ref<AIEntity>> Entities;
    engine::Event<> onActivated;
    engine::Event<> onCleared;  ///< Lets a level keep the next spot switched off, and out of reach, until now.

    /// How a straight walk comes to this spot.
    float MoveSpeedSpeed() const { return _playerSpeed; }
    float RotationSpeed() const { return _playerRotationSpeed; }
    float RotationDuration() const { return 1 / _playerRotationSpeed; }
    float RotationPlayerRotationDelay() const { return _playerRotationDelay; }

    int EntityCount() const { return static_cast<int>(Entities.size()); }
    /// Entered, and not yet cleared.
    bool IsFighting() const { return _isEntered && !_isCleared; }

    void Start() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void DrawGizmos() override;

    void EnterTrigger(const engine::SceneObject& playerObject);
    /// Drops the dead, and moves the player on when nobody is left.
    void CheckIsNull();

private:
    float _playerSpeed = 5;
    float _playerRotationSpeed = 0.7f;  ///< Turns a second.
    float _playerRotationDelay = 0;
    float _waitTime = 0.7f;
    bool _disableShoot = true;  ///< Whether clearing it ends the shooting state.

    engine::Ref<GameProcess> _gameProcess;
    engine::Ref<Partner> partner;
    bool _isEntered = false;
    bool _isCleared = false;
};
