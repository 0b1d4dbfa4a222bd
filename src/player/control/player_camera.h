#pragma once
#include "player/control/player.h"

namespace engine {
class Camera;
}

namespace Vantor {

class CameraPhysicsHandler;

/// Holds the view's references for the player's other components. Turning the view is the drag
/// control's business, so the look angles and movement kept here never reach the transform.
class PlayerCamera : public PlayerComponent {
public:
    static void Describe(engine::Type<PlayerCamera>& type);

    engine::Ref<CameraPhysicsHandler> Physics() const { return m_CameraPhysicsHandler; }
    engine::Ref<engine::Camera> WorldCamera() const { return m_WorldCamera; }
    /// Whether the picture is his own view: while a camera flies in to his eyes, his arms and what they hold are
    /// out of sight, and nothing should be fired from them.
    bool IsViewShown() const;

    engine::Vec2 LookAngles() const { return m_LookAngles; }
    void SetLookAngles(engine::Vec2 angles) { m_LookAngles = angles; }
    engine::Vec2 LastMovement() const { return {}; }
    /// Deliberately ignored: a recoil pattern must not pull the aim from under the finger.
    void MoveCamera(float /*verticalMove*/, float /*horizontalMove*/) {}

private:
    engine::Ref<engine::SceneObject> m_LookRoot;
    engine::Ref<engine::SceneObject> m_PlayerRoot;
    engine::Ref<engine::Camera> m_WorldCamera;
    engine::Ref<CameraPhysicsHandler> m_CameraPhysicsHandler;
    engine::Vec2 m_LookAngles;
};

}  // namespace Vantor
