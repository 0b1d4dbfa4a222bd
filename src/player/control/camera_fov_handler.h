#pragma once
#include "player/control/player.h"

namespace engine {
class Camera;
}

namespace Vantor {

/// Eases the world camera's field of view to a target for each movement state.
class CameraFOVHandler : public PlayerComponent {
public:
    struct FOVCameraState {
        static void Describe(engine::Type<FOVCameraState>& type);

        float FOVSetSpeed = 30;  ///< Degrees a second.
        float TargetFOV = 90;    ///< Horizontal.
    };

    static void Describe(engine::Type<CameraFOVHandler>& type);

    void OnEntityStart() override;
    void ChangeFOVState(const FOVCameraState& state);

private:
    engine::Routine EaseTo(FOVCameraState state);

    float m_GlobalFOVMod = 1;
    FOVCameraState m_IdleCameraFOV, m_CrouchCameraFOV, m_RunCameraFOV, m_ProneCameraFOV, m_AimCameraFOV;

    engine::Ref<engine::Camera> m_PlayerCam;
    engine::RoutineHandle m_FOVSetter;
};

}  // namespace Vantor
