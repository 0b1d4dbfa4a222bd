/*
 * Handles the scope, the steadying delay before a shot, and slow motion while aiming. RifleZoomer
 * turns pointer presses into zoom events as long as both of its locks are open, and
 * SniperShootTunnel times its delay from those events. A weapon use closes one lock and also makes
 * ShootTimeController restore normal time; both wait for the item's time between uses. A reload's
 * end reopens the scope lock and lets a waiting slow-motion request through.
 */
#include "player/control/sniper_aids.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/interface.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/time_controller.h"
#include "player/control/level_roles.h"
#include "player/control/player.h"
#include "player/equipment/equipment_handler.h"
#include "player/equipment/equipment_item.h"

using namespace engine;

namespace {

// Counted in game time, so at half speed it lasts 0.6 real seconds.
constexpr float kSecondsToSteady = 0.3f;

/// A request that falls due in a pause must not set the game going again.
void ChangeTimeUnlessPaused(float scale) {
    // With no current director, or in a pause, the request is dropped and not kept for later.
    const auto director = ILevelDirector::Current();
    if (director && !director->LevelTime()->isPaused) director->LevelTime()->ChangeTime(scale);
}

}  // namespace

void RifleZoomer::Events::Describe(Type<Events>& type) {
    type.Field<&Events::onStartZoom>("onStartZoom").Field<&Events::onStopZoom>("onStopZoom");
}

void RifleZoomer::Describe(Type<RifleZoomer>& type) {
    type.Field<&RifleZoomer::_camera>("_camera")
        .Required()
        .Field<&RifleZoomer::_zoomPointer>("_zoomPointer")
        .Field<&RifleZoomer::_equipmentHandler>("_equipmentHandler")
        .Required()
        .Field<&RifleZoomer::_minFov>("_minFov")
        .Field<&RifleZoomer::_minFovSpeed>("_minFovSpeed")
        .Field<&RifleZoomer::_maxFov>("_maxFov")
        .Field<&RifleZoomer::_maxFovSpeed>("_maxFovSpeed")
        .Field<&RifleZoomer::_events>("_events")
        .Operation<&RifleZoomer::Enable>("Enable")
        .Operation<&RifleZoomer::Disable>("Disable")
        .Operation<&RifleZoomer::EnableRotation>("EnableRotation")
        .Operation<&RifleZoomer::DisableRotation>("DisableRotation");
}

void RifleZoomer::Start() {
    _player = FindInScene<Vantor::Player>();
    _equipmentHandler->UsingItem.AddStartListener(this, &RifleZoomer::DisableWithTimer);
    // This also reopens the scope after a shot whose timer found the item not ready for use.
    _player->Reload.AddStopListener(this, &RifleZoomer::Enable);
}

void RifleZoomer::OnEnabled() {
    // The other lock too, or the last shot's timer would bring the scope back over the win screen.
    EventManager::onLevelWon.Add(this, &RifleZoomer::DisableRotation);
    EventManager::onLevelWon.Add(this, &RifleZoomer::Disable);
    EventManager::onShootingStateEntered.Add(this, &RifleZoomer::EnableRotation);
}

void RifleZoomer::OnDisabled() {
    EventManager::onLevelWon.RemoveAll(*this);
    EventManager::onShootingStateEntered.RemoveAll(*this);
}

void RifleZoomer::Frame() {
    if (!_lockers.IsAvailable()) {
        // Drops the scope without Zoom, so onStopZoom is not raised.
        ShowScope(false);
    } else if (!_player->Reload.Active() && Input::WasPointerPressed() && !Interface::IsPointerOver()) {
        Zoom(true);
    } else if (Input::WasPointerReleased()) {
        // Runs on any release while the locks are open, even if the press was over the interface,
        // so listeners can get a stop without a start.
        Zoom(false);
    }
}

void RifleZoomer::AfterFrame() {
    // Real time keeps the zoom from slowing down in slow motion. Each frame closes a share of the
    // gap: at speed 1 and 0.02 seconds, 60 goes to 59.2 on the way to 20.
    const float share = Time::RealDelta() * (_zooming ? _minFovSpeed : _maxFovSpeed);
    _camera->SetFieldOfView(Lerp(_camera->FieldOfView(), _zooming ? _minFov : _maxFov, share));
}

void RifleZoomer::Enable() {
    Log("<color=#0f0>_equipmentHandler.UsingItem.AddStartListener(Enable);</color>");
    Open(_enableLock);
}

void RifleZoomer::Disable() {
    Log("<color=#f00>_equipmentHandler.UsingItem.AddStartListener(Enable);</color>");
    _enableLock.Lock();
}

void RifleZoomer::DisableWithTimer() {
    Disable();
    // The item is held by the callback, so the check concerns the weapon that was fired even if
    // another is equipped by then.
    const auto item = _equipmentHandler->EquipmentItem();
    DelayedCall(*this, item->GetTimeBetweenUses(), [this, item] {
        if (item->CanBeUsed()) Enable();
    });
}

void RifleZoomer::Open(Locker& lock) {
    lock.Unlock();
    // Frame reacts only to the moment of a press, so a finger held down since before the unlocking
    // has to be noticed here.
    if (_lockers.IsAvailable() && Input::IsPointerHeld()) Zoom(true);
}

void RifleZoomer::ShowScope(bool shown) {
    _zooming = shown;
    if (_zoomPointer) _zoomPointer->SetActive(shown);
}

void RifleZoomer::Zoom(bool in) {
    ShowScope(in);
    (in ? _events.onStartZoom : _events.onStopZoom).Raise();
}

void SniperShootTunnel::Describe(Type<SniperShootTunnel>& type) {
    type.Field<&SniperShootTunnel::_zoomer>("_zoomer")
        .Required()
        .Field<&SniperShootTunnel::onUseItem>("onUseItem")
        .Field<&SniperShootTunnel::_isSniperMode>("_isSniperMode")
        .Operation<&SniperShootTunnel::UseItem>("UseItem")
        .Operation<&SniperShootTunnel::SetupAsSniper>("SetupAsSniper");
}

void SniperShootTunnel::OnEnabled() {
    _zoomer->ZoomEvents().onStartZoom.Add(this, [this] {
        // Each raising of the scope starts the delay anew, including one that Open causes under a
        // held finger.
        _currentTime = 0;
        _prepareMode = true;
    });
    // Stops the count but keeps the time gathered, so a request made just after the finger lifts
    // can still pass.
    _zoomer->ZoomEvents().onStopZoom.Add(this, [this] { _prepareMode = false; });
}

void SniperShootTunnel::OnDisabled() {
    if (!_zoomer) return;
    _zoomer->ZoomEvents().onStartZoom.RemoveAll(*this);
    _zoomer->ZoomEvents().onStopZoom.RemoveAll(*this);
}

void SniperShootTunnel::Frame() {
    if (_isSniperMode && _prepareMode) _currentTime += Time::Delta();
}

bool SniperShootTunnel::IsOpen() const { return !_isSniperMode || _currentTime > kSecondsToSteady; }

void SniperShootTunnel::UseItem() {
    if (!IsOpen()) return;
    onUseItem.Raise();
    // In sniper mode the next shot has to wait out the delay again. The reset follows the event,
    // so listeners still find IsOpen true.
    _currentTime = 0;
}

void ShootTimeController::Describe(Type<ShootTimeController>& type) {
    type.Field<&ShootTimeController::_equipmentHandler>("_equipmentHandler")
        .Required()
        .Field<&ShootTimeController::_timeChangeValue>("_timeChangeValue")
        .Operation<&ShootTimeController::Slow>("Slow");
}

void ShootTimeController::Start() {
    const auto player = FindInScene<Vantor::Player>();
    player->Reload.AddStartListener(this, [this] { Begin(_reloading); });
    player->Reload.AddStopListener(this, [this] { End(_reloading); });
    _equipmentHandler->UsingItem.AddStartListener(this, &ShootTimeController::OnUseStarted);
}

void ShootTimeController::Slow() {
    // Noted even when the request cannot be met now, so that End can repeat it.
    _try = true;
    if (!_reloading && !_usingItem) ChangeTimeUnlessPaused(_timeChangeValue);
}

void ShootTimeController::OnUseStarted() {
    Begin(_usingItem);
    DelayedCall(*this, _equipmentHandler->EquipmentItem()->GetTimeBetweenUses(), [this] { End(_usingItem); });
}

void ShootTimeController::Begin(bool& activity) {
    // Forgets the slow motion wanted before the shot or reload; only a request made after this
    // point is repeated by End.
    _try = false;
    ChangeTimeUnlessPaused(1);
    activity = true;
}

void ShootTimeController::End(bool& activity) {
    activity = false;
    // If the other activity is still going, Slow changes nothing yet and the request waits for
    // that one's End. A shot's timer running out during a reload is such a case.
    if (_try) Slow();
}

void RiffleCameraOffset::Describe(Type<RiffleCameraOffset>& type) {
    type.Field<&RiffleCameraOffset::_cameraTransform>("_cameraTransform")
        .Required()
        .Field<&RiffleCameraOffset::_offset>("_offset");
}
