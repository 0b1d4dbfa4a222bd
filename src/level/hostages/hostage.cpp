/*
 * Passes each hostage's death from its entity to the scene's single manager. The first death
 * raises the events and builds a second camera, which Frame then glides over the body; further
 * deaths are only recorded. A revive, which can also arrive through EventManager, clears the death
 * flag, removes that camera and revives everyone recorded. The flag _diedNow ties this together:
 * it gates both the camera's motion and the one-time reaction to a death.
 */
#include "level/hostages/hostage.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/shell/event_manager.h"
#include "level/enemies/ragdoll.h"
#include "player/damage/hitbox.h"

using namespace engine;

namespace {
constexpr float kReleaseFade = 0.1f;
constexpr float kCameraHeight = 2;
constexpr float kCameraFollowRate = 2;
constexpr float kCameraDownwardShare = 0.7f;
}  // namespace

void Hostage::Describe(Type<Hostage>& type) {
    type.Field<&Hostage::_animator>("_animator")
        .Required()
        .Field<&Hostage::_message>("_message")
        .Field<&Hostage::_immortal>("_immortal")
        .Operation<&Hostage::Release>("Release");
}

void Hostage::OnEnabled() {
    _hips = _animator->Hips();
    Entity()->Death.AddListener(this, &Hostage::OnDeath);
}

void Hostage::Start() {
    // An immortal hostage has its hitboxes switched off here; the others keep theirs.
    if (!_immortal) return;
    for (const Ref<Vantor::Hitbox>& hitbox : Object().GetAllInChildren<Vantor::Hitbox>()) hitbox->SetEnabled(false);
}

void Hostage::OnDisabled() { Entity()->Death.RemoveListener(this, &Hostage::OnDeath); }

void Hostage::Release() {
    _animator->CrossFade("Release", kReleaseFade);
    if (_message) _message->SetActive(false);
}

void Hostage::OnDeath() {
    // Without a manager in the scene a death has no consequence here.
    if (const Ref<HostageManagement> manager = HostageManagement::Instance()) manager->OnHostageDied(this);
}

void HostageManagement::Events::Describe(Type<Events>& type) {
    type.Field<&Events::onHostageDied>("onHostageDied").Field<&Events::onHostageRevived>("onHostageRevived");
}

void HostageManagement::Describe(Type<HostageManagement>& type) {
    type.Field<&HostageManagement::_events>("_events")
        .Operation<&HostageManagement::OnHostageDied>("OnHostageDied")
        .Operation<&HostageManagement::ReviveAll>("ReviveAll");
}

// Taken now: while the ride is filmed from behind, the main camera is switched off.
void HostageManagement::WakeAsInstance() { _mainCamera = Camera::Main(); }

void HostageManagement::OnEnabled() { EventManager::onHostageRevive.Add(this, &HostageManagement::ReviveAll); }

void HostageManagement::OnDisabled() { EventManager::onHostageRevive.Remove(this, &HostageManagement::ReviveAll); }

void HostageManagement::Frame() {
    // Without a main camera no death camera was made, so there may be nothing to move even after a
    // death.
    if (!_diedNow || !_followCameraTransform || !_diedHostageFollowTransform) return;
    SceneObject& camera = *_followCameraTransform;
    const Vec3 goal = _diedHostageFollowTransform->Position() + Vec3::Up() * kCameraHeight + _followOffset;
    // Position closes in twice as fast as rotation: in a 0.02 s frame they cover 4% and 2% of what
    // is left.
    camera.SetWorldPose({Lerp(camera.Position(), goal, kCameraFollowRate * Time::Delta()),
                         Lerp(camera.Rotation(), _followRotation, Time::Delta())});
}

void HostageManagement::OnHostageDied(Ref<Hostage> hostage) {
    // The list holds each hostage once, so that a repeated report does not revive him twice.
    if (std::ranges::find(_diedHostages, hostage) == _diedHostages.end()) _diedHostages.push_back(hostage);
    // The flag is set before the events go out, so a death caused by a listener is only listed.
    // Two deaths in a row give two entries, but one round of events and one camera.
    if (std::exchange(_diedNow, true)) return;

    _diedHostageFollowTransform = hostage->HipsTransform();
    _events.onHostageDied.Raise();
    EventManager::SendHostageDie();
    CreateDeathCamera();
}

void HostageManagement::CreateDeathCamera() {
    if (!_mainCamera) return;
    const SceneObject& view = _mainCamera->Object();
    // Offset and rotation are fixed at the moment of death. With a level view along +Z and the
    // hips at (0, 1, 5), the camera heads for (0, 3, 4) and looks about 67 degrees down.
    _followOffset = -view.Forward();
    _followRotation = Quat::Look(Lerp(view.Forward(), -Vec3::Up(), kCameraDownwardShare));

    _followCameraTransform = SceneObject::Create("Hostage Camera");
    _followCameraTransform->SetWorldPose(view.WorldPose());
    _followCameraTransform->Add<Camera>().SetFieldOfView(_mainCamera->FieldOfView());
    // Remembers whether the camera was on at all, so that a revive does not switch on one that was
    // already off.
    _mainCameraHidden = _mainCamera->IsEnabled();
    _mainCamera->SetEnabled(false);
}

void HostageManagement::ReviveAll() {
    // Cleared first: from here on a new death counts as the first again.
    _diedNow = false;
    // A ride's camera that was showing at the death shows again.
    if (_mainCamera && std::exchange(_mainCameraHidden, false)) _mainCamera->SetEnabled(true);
    if (_followCameraTransform) _followCameraTransform->Destroy();
    while (!_diedHostages.empty()) {
        // Taken off the list before the revive, so the list may change while Revive runs. Hostages
        // that no longer exist are skipped.
        const Ref<Hostage> hostage = _diedHostages.back();
        _diedHostages.pop_back();
        if (hostage) hostage->Object().GetInChildren<EntityRevive>()->Revive();
    }
    _events.onHostageRevived.Raise();
}

void HostageInitialization::Describe(Type<HostageInitialization>& type) {
    type.Operation<&HostageInitialization::Create>("Create");
}

void HostageInitialization::Create() {
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        // The check lets Create run again, or meet several colliders on one object, without adding
        // a second hitbox.
        if (!collider->Object().Get<Vantor::Hitbox>()) collider->Object().Add<Vantor::Hitbox>();
    }
}
