/*
 * Follows the player's aim, run, crouch and prone activities with a single easing routine, which
 * is replaced whenever one of them starts or stops. OnEntityStart must come first, as it finds the
 * camera that the routine writes to.
 */
#include "player/control/camera_fov_handler.h"

#include "engine/render/camera.h"
#include "player/control/player_camera.h"

namespace Vantor {

void CameraFOVHandler::FOVCameraState::Describe(engine::Type<FOVCameraState>& type) {
    type.Field<&FOVCameraState::FOVSetSpeed>("FOVSetSpeed").Field<&FOVCameraState::TargetFOV>("TargetFOV");
}

void CameraFOVHandler::Describe(engine::Type<CameraFOVHandler>& type) {
    type.Field<&CameraFOVHandler::m_GlobalFOVMod>("m_GlobalFOVMod")
        .Field<&CameraFOVHandler::m_IdleCameraFOV>("m_IdleCameraFOV")
        .Field<&CameraFOVHandler::m_CrouchCameraFOV>("m_CrouchCameraFOV")
        .Field<&CameraFOVHandler::m_RunCameraFOV>("m_RunCameraFOV")
        .Field<&CameraFOVHandler::m_ProneCameraFOV>("m_ProneCameraFOV")
        .Field<&CameraFOVHandler::m_AimCameraFOV>("m_AimCameraFOV");
}

void CameraFOVHandler::OnEntityStart() {
    Vantor::Player& player = *Player();
    m_PlayerCam = player.Camera()->WorldCamera();
    ChangeFOVState(m_IdleCameraFOV);

    const auto follow = [this](Activity& activity, const FOVCameraState& state) {
        // Holds the state by reference, which works because each one passed below is a member of
        // this object.
        activity.AddStartListener(this, [this, &state] { ChangeFOVState(state); });
        activity.AddStopListener(this, [this] { ChangeFOVState(m_IdleCameraFOV); });
    };
    follow(player.Aim, m_AimCameraFOV);
    follow(player.Run, m_RunCameraFOV);
    follow(player.Crouch, m_CrouchCameraFOV);
    follow(player.Prone, m_ProneCameraFOV);
}

void CameraFOVHandler::ChangeFOVState(const FOVCameraState& state) {
    // Without this the old routine would go on pulling the camera toward its own target.
    m_FOVSetter.Stop();
    m_FOVSetter = Run(EaseTo(state));
}

// Takes the state by value because the coroutine outlives the call that started it.
engine::Routine CameraFOVHandler::EaseTo(FOVCameraState state) {
    const float target = engine::Camera::HorizontalToVerticalFieldOfView(m_GlobalFOVMod * state.TargetFOV);
    // MoveTowards lands exactly on the target, which lets this comparison end the loop. At 30
    // degrees a second, a gap of 10 closes in a third of a second.
    while (m_PlayerCam->FieldOfView() != target) {
        m_PlayerCam->SetFieldOfView(
            engine::MoveTowards(m_PlayerCam->FieldOfView(), target, state.FOVSetSpeed * engine::Time::Delta()));
        co_await engine::NextFrame();
    }
}

}  // namespace Vantor
