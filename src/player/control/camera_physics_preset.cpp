/*
 * Registers the fields of the camera preset and its nested parts with the engine's type
 * description, each under a name given as a string. The nested types describe themselves, and the
 * preset lists them as single fields. Nothing here runs during play; the camera handler reads the
 * fields directly.
 */
#include "player/control/camera_physics_preset.h"

namespace Vantor {

void SimpleCameraMotionState::Describe(engine::Type<SimpleCameraMotionState>& type) {
    // While aiming, these two are used beside the current state's own springs, offset and steps,
    // so neither needs describing here.
    type.Field<&SimpleCameraMotionState::Bob>("Bob").Field<&SimpleCameraMotionState::Noise>("Noise");
}

void CameraMotionState::Describe(engine::Type<CameraMotionState>& type) {
    type.Field<&CameraMotionState::SpringSettings>("SpringSettings")
        .Field<&CameraMotionState::Offset>("Offset")
        .Field<&CameraMotionState::Bob>("Bob")
        .Field<&CameraMotionState::Noise>("Noise")
        .Field<&CameraMotionState::StepForce>("StepForce")
        .Field<&CameraMotionState::EnterForces>("EnterForces")
        .Field<&CameraMotionState::ExitForces>("ExitForces");
}

// The names are plain strings: renaming a member leaves its registered name as it was.
void CameraPhysicsPreset::FallImpactModule::Describe(engine::Type<FallImpactModule>& type) {
    type.Field<&FallImpactModule::FallImpactRange>("FallImpactRange")
        .Field<&FallImpactModule::PosForce>("PosForce")
        .Field<&FallImpactModule::RotForce>("RotForce");
}

void CameraPhysicsPreset::ShakesModule::Describe(engine::Type<ShakesModule>& type) {
    type.Field<&ShakesModule::ShakeSpringSettings>("ShakeSpringSettings")
        .Field<&ShakesModule::ExplosionShake>("ExplosionShake");
}

// Every field of the preset is listed, so a new one needs its own line here to be described too.
void CameraPhysicsPreset::Describe(engine::Type<CameraPhysicsPreset>& type) {
    type.Field<&CameraPhysicsPreset::Sway>("Sway")
        .Field<&CameraPhysicsPreset::Jump>("Jump")
        .Field<&CameraPhysicsPreset::FallImpact>("FallImpact")
        .Field<&CameraPhysicsPreset::GetHitForce>("GetHitForce")
        .Field<&CameraPhysicsPreset::CameraShakes>("CameraShakes")
        .Field<&CameraPhysicsPreset::AimState>("AimState")
        .Field<&CameraPhysicsPreset::IdleState>("IdleState")
        .Field<&CameraPhysicsPreset::WalkState>("WalkState")
        .Field<&CameraPhysicsPreset::RunState>("RunState")
        .Field<&CameraPhysicsPreset::CrouchState>("CrouchState")
        .Field<&CameraPhysicsPreset::ProneState>("ProneState");
}

}  // namespace Vantor
