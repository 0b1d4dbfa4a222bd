/*
 * Holds the tuning data for the camera's motion: a full set of modules for each player state, a
 * smaller set for aiming, and the reactions to jumps, falls, hits and explosions. It has no logic
 * of its own; the handler picks a state and pushes its values into springs.
 */
#pragma once
#include "engine/content/asset.h"
#include "player/control/camera_shake.h"
#include "player/control/motion_modules.h"

namespace Vantor {

struct SimpleCameraMotionState {
    static void Describe(engine::Type<SimpleCameraMotionState>& type);

    Equipment::BobModule Bob;
    Equipment::NoiseModule Noise;
};

struct CameraMotionState {
    static void Describe(engine::Type<CameraMotionState>& type);

    // The type is qualified because the member has the same name.
    Vantor::SpringSettings SpringSettings;
    Equipment::OffsetModule Offset;
    Equipment::BobModule Bob;
    Equipment::NoiseModule Noise;
    Equipment::StepForceModule StepForce;
    // Queued when the state becomes current, each with its own delay.
    std::vector<Equipment::DelayedCameraForce> EnterForces;
    std::vector<Equipment::DelayedCameraForce> ExitForces;
};

/// How the first-person camera moves in each of the player's states.
class CameraPhysicsPreset : public engine::Asset {
public:
    struct FallImpactModule {
        static void Describe(engine::Type<FallImpactModule>& type);

        engine::Vec2 FallImpactRange;  ///< The least speed that is felt, and the speed of full effect.
        SpringForce PosForce;
        SpringForce RotForce;
    };
    struct ShakesModule {
        static void Describe(engine::Type<ShakesModule>& type);

        SpringSettings ShakeSpringSettings;
        CameraShakeSettings ExplosionShake;
    };

    static void Describe(engine::Type<CameraPhysicsPreset>& type);

    Equipment::SwayModule Sway;
    Equipment::JumpModule Jump;
    FallImpactModule FallImpact;
    SimpleSpringForce GetHitForce;
    ShakesModule CameraShakes;
    SimpleCameraMotionState AimState;
    // The handler keeps a pointer to the current one and compares addresses, so these must not
    // move while in use.
    CameraMotionState IdleState, WalkState, RunState, CrouchState, ProneState;
};

}  // namespace Vantor
