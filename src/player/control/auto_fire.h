#pragma once
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "foundation/shell/locker.h"

namespace engine {
class Camera;
}
namespace Vantor {
class Player;
}
class CameraViewControl;
class ItemController;

/// Uses the equipped item continuously for as long as the look control's drag lasts, from the moment that the
/// player sees through his own eyes.
class AutoFireGun : public engine::Component {
public:
    static void Describe(engine::Type<AutoFireGun>& type);

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;

    void Fire() { _firing = true; }
    void StopFire() { _firing = false; }

private:
    engine::Ref<CameraViewControl> _cameraViewControl;
    bool _firing = false;
    engine::Ref<Vantor::Player> _player;
};

/// Uses the equipped item whenever the middle of the screen rests on a target.
class AimAutoShoot : public engine::Component {
public:
    static void Describe(engine::Type<AimAutoShoot>& type);

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;

    void Enable();
    void Disable();

private:
    engine::LayerMask _raycastLayers;
    engine::LayerMask _layers;  ///< Of the targets.
    engine::Ref<ItemController> _itemController;

    engine::Ref<engine::Camera> _camera;
    Locker _gameStateLocker{true};
    Locker _interractionLocker{true};
    Locker _interractionOverallLocker{true};
    LockerPool _lockerPool{&_gameStateLocker, &_interractionLocker, &_interractionOverallLocker};
};
