/*
 * Puts an overlay camera on top of the scene's active camera and moves the view aside while a
 * titled screen is shown. Open records the camera and its pose, stacks the overlay, shows the
 * objects and shifts the view. Close undoes the shift from that record, so it relies on an earlier
 * Open unless a PlayerCameraView is set.
 */
#include "meta/ui-kit/overlay_navigation.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/transform_tweens.h"
#include "level/route/player_camera_view.h"

namespace {
constexpr float kShiftSeconds = 0.15f;
}

void OverlayNavigation::NavigationScreen::Describe(engine::Type<NavigationScreen>& type) {
    type.Field<&NavigationScreen::title>("title")
        .Field<&NavigationScreen::objects>("objects")
        .Field<&NavigationScreen::cameraSlideOffset>("cameraSlideOffset")
        .Field<&NavigationScreen::cameraAngleOffset>("cameraAngleOffset");
}

void OverlayNavigation::Describe(engine::Type<OverlayNavigation>& type) {
    type.Field<&OverlayNavigation::_overlayCamera>("_overlayCamera")
        .Required()
        .Field<&OverlayNavigation::_canvasObject>("_canvasObject")
        .Required()
        .Field<&OverlayNavigation::_navigationScreens>("_navigationScreens")
        .Field<&OverlayNavigation::_playerCameraView>("_playerCameraView")
        .Operation<&OverlayNavigation::Open>("Open")
        .Operation<&OverlayNavigation::Close>("Close");
}

void OverlayNavigation::Open(const std::string& title) {
    _lastActiveCamera = nullptr;
    for (const engine::Ref<engine::Camera>& camera : engine::FindAllInScene<engine::Camera>()) {
        if (camera->IsEnabled()) {
            _lastActiveCamera = camera;
            break;
        }
    }
    if (_lastActiveCamera) {
        // The pose before the shift, from which ShiftView measures its offsets, so that zero
        // offsets lead back to it.
        _lastActiveCameraPosition = _lastActiveCamera->Object().Position();
        _lastActiveCameraAngles = _lastActiveCamera->Object().EulerAngles();
        auto& stack = _lastActiveCamera->Stack();
        // Close leaves the overlay in the stack, so a second Open mustn't add it twice.
        if (std::ranges::find(stack, _overlayCamera) == stack.end()) stack.push_back(_overlayCamera);
    }
    _overlayCamera->Object().SetActive(true);
    _canvasObject->SetActive(true);
    ShowScreens(title, true);
    for (const NavigationScreen& screen : _navigationScreens) {
        // A title that matches no screen still turns on the overlay and canvas, but shows no
        // objects and moves nothing.
        if (screen.title == title) ShiftView(screen.cameraSlideOffset, screen.cameraAngleOffset);
    }
}

void OverlayNavigation::Close(const std::string& title) {
    _overlayCamera->Object().SetActive(false);
    ShiftView({}, {});
    ShowScreens(title, false);
}

void OverlayNavigation::ShiftView(engine::Vec3 slide, engine::Vec3 angles) {
    if (_playerCameraView) {
        // Offsets replace the former ones at once, without a tween here.
        _playerCameraView->positionOffset = slide;
        _playerCameraView->rotationOffset = angles;
    } else if (_lastActiveCamera) {
        engine::SceneObject& camera = _lastActiveCamera->Object();
        // Height follows the world's up, the rest the camera's own axes: a slide of (1, 2, 0)
        // moves 1 along its right and 2 up.
        const engine::Vec3 shift = engine::Vec3::Up() * slide.y + camera.Right() * slide.x + camera.Forward() * slide.z;
        engine::TweenPosition(*this, camera, _lastActiveCameraPosition + shift, kShiftSeconds)
            .SetEase(engine::Ease::InOutSine);
        engine::TweenRotation(*this, camera, _lastActiveCameraAngles + angles, kShiftSeconds)
            .SetEase(engine::Ease::InOutSine);
    }
}

void OverlayNavigation::ShowScreens(const std::string& title, bool shown) {
    for (const NavigationScreen& screen : _navigationScreens) {
        if (screen.title != title) continue;
        for (const auto& object : screen.objects) object->SetActive(shown);
    }
}
