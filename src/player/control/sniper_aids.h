#pragma once
#include "engine/scene/component.h"
#include "foundation/shell/locker.h"

namespace engine {
class Camera;
}
namespace Vantor {
class Player;
}
namespace Vantor::Equipment {
class EquipmentHandler;
}

/// Raises the scope while the finger is down. Each shot drops it until the weapon is ready again.
class RifleZoomer : public engine::Component {
public:
    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Event<> onStartZoom;
        engine::Event<> onStopZoom;  ///< On a lift, but not when a lock drops the scope.
    };

    static void Describe(engine::Type<RifleZoomer>& type);

    Events& ZoomEvents() { return _events; }
    bool IsZooming() const { return _zooming; }

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;
    void AfterFrame() override;

    /// Both locks begin closed. Opening the last one under a held finger raises the scope at once.
    void Enable();
    void Disable();
    void DisableWithTimer();
    void EnableRotation() { Open(_rotationLock); }
    void DisableRotation() { _rotationLock.Lock(); }

private:
    void Open(Locker& lock);
    void ShowScope(bool shown);
    void Zoom(bool in);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SceneObject> _zoomPointer;  ///< The scope's overlay, if there is one.
    engine::Ref<Vantor::Equipment::EquipmentHandler> _equipmentHandler;
    float _minFov = 20, _minFovSpeed = 1;
    float _maxFov = 60, _maxFovSpeed = 1;
    Events _events;

    bool _zooming = false;
    engine::Ref<Vantor::Player> _player;
    Locker _enableLock{true};
    Locker _rotationLock{true};
    LockerPool _lockers{&_enableLock, &_rotationLock};
};

/// Passes on requests to fire; in sniper mode, only once the scope has been held steady.
class SniperShootTunnel : public engine::Component {
public:
    static void Describe(engine::Type<SniperShootTunnel>& type);

    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;

    void UseItem();
    void SetupAsSniper() { _isSniperMode = true; }
    /// Whether a request would pass now.
    bool IsOpen() const;

    engine::Event<> onUseItem;

private:
    engine::Ref<RifleZoomer> _zoomer;
    bool _isSniperMode = false;
    float _currentTime = 0;     ///< Game seconds behind the scope.
    bool _prepareMode = false;  ///< The scope is up.
};

/// Slow motion for aiming, which a shot or a reload ends. A request made during either waits for its end.
class ShootTimeController : public engine::Component {
public:
    static void Describe(engine::Type<ShootTimeController>& type);

    void Start() override;

    void Slow();

private:
    void OnUseStarted();
    void Begin(bool& activity);
    void End(bool& activity);

    engine::Ref<Vantor::Equipment::EquipmentHandler> _equipmentHandler;
    float _timeChangeValue = 0.5f;
    bool _reloading = false;
    bool _usingItem = false;
    bool _try = false;  ///< Slow motion is wanted.
};

/// Moves the camera to a fixed place when the level's scene starts.
class RiffleCameraOffset : public engine::Component {
public:
    static void Describe(engine::Type<RiffleCameraOffset>& type);

    void Start() override { _cameraTransform->SetLocalPosition(_offset); }

private:
    engine::Ref<engine::SceneObject> _cameraTransform;
    engine::Vec3 _offset;
};
