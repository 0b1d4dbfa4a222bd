#pragma once
#include "engine/scene/component.h"

class PlayerCameraView;

namespace engine {
class Camera;
}

/// Shows titled groups of objects through an overlay camera, and shifts the view to make room for them.
class OverlayNavigation : public engine::Component {
public:
    struct NavigationScreen {
        static void Describe(engine::Type<NavigationScreen>& type);

        std::string title;
        std::vector<engine::Ref<engine::SceneObject>> objects;
        engine::Vec3 cameraSlideOffset;
        engine::Vec3 cameraAngleOffset;  ///< Degrees.
    };

    static void Describe(engine::Type<OverlayNavigation>& type);

    void Open(const std::string& title);
    /// The canvas stays active.
    void Close(const std::string& title);

private:
    void ShiftView(engine::Vec3 slide, engine::Vec3 angles);
    void ShowScreens(const std::string& title, bool shown);

    engine::Ref<engine::Camera> _overlayCamera;
    engine::Ref<engine::SceneObject> _canvasObject;
    std::vector<NavigationScreen> _navigationScreens;
    engine::Ref<PlayerCameraView> _playerCameraView;  ///< Without one, the camera itself is moved.

    engine::Ref<engine::Camera> _lastActiveCamera;
    engine::Vec3 _lastActiveCameraPosition, _lastActiveCameraAngles;
};
