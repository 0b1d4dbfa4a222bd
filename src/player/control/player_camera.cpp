/*
 * Registers the view's references and tells whether the player's own camera is on.
 */
#include "player/control/player_camera.h"

#include "engine/render/camera.h"
#include "player/control/camera_physics_handler.h"

namespace Vantor {

void PlayerCamera::Describe(engine::Type<PlayerCamera>& type) {
    type.Field<&PlayerCamera::m_LookRoot>("m_LookRoot")
        .Field<&PlayerCamera::m_PlayerRoot>("m_PlayerRoot")
        .Field<&PlayerCamera::m_WorldCamera>("m_WorldCamera")
        .Field<&PlayerCamera::m_CameraPhysicsHandler>("m_CameraPhysicsHandler");
}

// A missing camera counts as not shown, just like one that is disabled or on an inactive object.
bool PlayerCamera::IsViewShown() const { return m_WorldCamera && m_WorldCamera->IsActiveAndEnabled(); }

}  // namespace Vantor
