/*
 * Two separate ways to use the equipped item without a fire button. AutoFireGun keeps a flag that
 * the look control's rotate events set and clear, and tries the item in each frame while it is
 * set. AimAutoShoot keeps no such flag: it casts a ray from the middle of the screen each frame,
 * provided its lockers allow it.
 */
#include "player/control/auto_fire.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/shell/event_manager.h"
#include "player/control/camera_view_control.h"
#include "player/control/item_controller.h"
#include "player/control/player.h"
#include "player/control/player_camera.h"

void AutoFireGun::Describe(engine::Type<AutoFireGun>& type) {
    type.Field<&AutoFireGun::_cameraViewControl>("_cameraViewControl")
        .Required()
        .Operation<&AutoFireGun::Fire>("Fire")
        .Operation<&AutoFireGun::StopFire>("StopFire");
}

void AutoFireGun::Start() { _player = engine::FindInScene<Vantor::Player>(); }

void AutoFireGun::OnEnabled() {
    _cameraViewControl->actionEventHandle.onStartRotate.Add(this, &AutoFireGun::Fire);
    _cameraViewControl->actionEventHandle.onFinishRotate.Add(this, &AutoFireGun::StopFire);
    // Losing interaction stops the fire, but regaining it doesn't resume it: that takes a new
    // drag.
    EventManager::onInteractionStateChanged.Add(this, [this](bool interactive) { _firing = _firing && interactive; });
    EventManager::onShootingStateExited.Add(this, &AutoFireGun::StopFire);
}

void AutoFireGun::OnDisabled() {
    _cameraViewControl->actionEventHandle.onStartRotate.RemoveAll(*this);
    _cameraViewControl->actionEventHandle.onFinishRotate.RemoveAll(*this);
    EventManager::onInteractionStateChanged.RemoveAll(*this);
    EventManager::onShootingStateExited.RemoveAll(*this);
}

void AutoFireGun::Frame() {
    // The flag stays set while the view isn't shown yet, so a drag begun early starts firing once
    // it is.
    if (_firing && _player->Camera()->IsViewShown()) _player->UseItem.Try(true, 0);
}

void AimAutoShoot::Describe(engine::Type<AimAutoShoot>& type) {
    type.Field<&AimAutoShoot::_raycastLayers>("_raycastLayers")
        .Field<&AimAutoShoot::_layers>("_layers")
        .Field<&AimAutoShoot::_itemController>("_itemController")
        .Required()
        .Operation<&AimAutoShoot::Enable>("Enable")
        .Operation<&AimAutoShoot::Disable>("Disable");
}

void AimAutoShoot::Start() { _camera = engine::Camera::Main(); }

// Level and interaction events work separate lockers, so interaction coming back doesn't undo the
// lock taken when the level finished.
void AimAutoShoot::OnEnabled() {
    EventManager::onLevelStarted.Add(this, [this] { _gameStateLocker.Unlock(); });
    EventManager::onLevelFinished.Add(this, [this] { _gameStateLocker.Lock(); });
    EventManager::onInteractionStateChanged.Add(this, [this](bool interactive) {
        interactive ? _interractionOverallLocker.Unlock() : _interractionOverallLocker.Lock();
    });
}

void AimAutoShoot::OnDisabled() {
    EventManager::onLevelStarted.RemoveAll(*this);
    EventManager::onLevelFinished.RemoveAll(*this);
    EventManager::onInteractionStateChanged.RemoveAll(*this);
}

void AimAutoShoot::Frame() {
    if (!_lockerPool.IsAvailable()) return;
    const engine::Ray aim = _camera->ScreenPointToRay(engine::Screen::kSize / 2);
    const auto hit = engine::Physics::Raycast(aim, engine::Physics::kUnlimited, _raycastLayers);
    if (!hit) return;
    engine::Log("{}", hit->Object().Name());
    // Only the nearest hit is judged, so anything on the raycast layers that stands before a
    // target prevents the use.
    if (_layers.Contains(hit->Object().Layer())) _itemController->Use();
}

// Works a locker of its own and not the component's enabled state; while the component is disabled
// the call changes nothing.
void AimAutoShoot::Enable() {
    if (IsEnabled()) _interractionLocker.Unlock();
}

void AimAutoShoot::Disable() {
    if (IsEnabled()) _interractionLocker.Lock();
}
