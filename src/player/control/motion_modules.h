#pragma once
#include "foundation/framework/spring.h"

// The procedural motion that the camera and the held item have in common.
namespace Vantor::Equipment {

/// One physics step's push on a position spring and a rotation spring.
struct MotionForce {
    engine::Vec3 position = {};
    engine::Vec3 rotation = {};

    MotionForce operator*(float factor) const { return {position * factor, rotation * factor}; }
    MotionForce& operator+=(const MotionForce& other);
    void Push(Spring& positionSpring, Spring& rotationSpring) const;
};

/// A steady pose.
struct OffsetModule {
    static void Describe(engine::Type<OffsetModule>& type);

    /// Whether or not it is enabled.
    MotionForce Force() const;

    bool Enabled = true;
    engine::Vec3 PositionOffset;
    engine::Vec3 RotationOffset;
};

/// A figure of eight: one swing sideways for every two nods.
struct BobModule {
    static void Describe(engine::Type<BobModule>& type);

    /// `phase` is in radians; `metresPerUnit` scales `PositionAmplitude`.
    MotionForce Force(float phase, const SpringControlInfo& control, float metresPerUnit) const;

    bool Enabled = true;
    float BobSpeed = 1;
    engine::Vec3 PositionAmplitude{0.35f, 0.5f, 0};
    engine::Vec3 RotationAmplitude{0.35f, 0.5f, 0};
};

/// A slow, unsteady drift.
struct NoiseModule {
    static void Describe(engine::Type<NoiseModule>& type);

    MotionForce Force() const { return Force(*this); }
    /// This module's pace with another's amplitudes.
    MotionForce Force(const NoiseModule& amplitudes) const;

    bool Enabled = true;
    float MaxJitter = 0;
    float NoiseSpeed = 1;
    engine::Vec3 PosNoiseAmplitude;
    engine::Vec3 RotNoiseAmplitude;
};

/// Lag behind the look and the body's movement. `step` is in seconds.
struct SwayModule {
    static void Describe(engine::Type<SwayModule>& type);

    /// A vertical speed, or 0 when it is too small to be a rise or a fall.
    static float FallSpeed(float verticalSpeed);

    float AimedStep(float step, bool aiming) const { return aiming ? step * AimMultiplier : step; }
    MotionForce Look(engine::Vec2 lookInput, float step) const;
    /// `localVelocity` is in metres a second.
    MotionForce Strafe(engine::Vec3 localVelocity, float step) const;
    /// On the ground it is scaled once more, by `groundedRate` times `step`.
    MotionForce Fall(float verticalSpeed, float step, bool grounded, float groundedRate) const;

    float LookInputMultiplier = 1;
    float MaxLookInput = 5;
    float AimMultiplier = 0.2f;
    engine::Vec3 LookPositionSway;
    engine::Vec3 LookRotationSway;
    engine::Vec3 StrafePositionSway;
    engine::Vec3 StrafeRotationSway;
    engine::Vec3 FallSway;
};

/// One push, spread over physics steps.
struct ForceModule {
    static void Describe(engine::Type<ForceModule>& type);

    /// Whether or not it is enabled.
    void Push(Spring& position, Spring& rotation, float positionScale, float rotationScale) const;
    /// These two do nothing unless it is enabled.
    void PushStep(Spring& position, Spring& rotation) const;
    void PushJump(Spring& position, Spring& rotation) const;

    bool Enabled = true;
    SpringForce PositionForce;
    SpringForce RotationForce;
};
using StepForceModule = ForceModule;
using JumpModule = ForceModule;

/// The phase of the walking bob: half a turn for each foot.
class BobCycle {
public:
    float Phase(float moveCycle) const;
    void ChangeFoot() { m_LastFootDown = 1 - m_LastFootDown; }

    /// Walking on the spot, to preview a motion state.
    void StartPreview(float speed);
    /// True when a foot comes down.
    bool AdvancePreview(float step);
    float PreviewPhase() const { return m_PreviewPhase; }

private:
    int m_LastFootDown = 0;
    float m_PreviewPhase = 0;
    float m_VisualizationSpeed = 4;
    bool m_FirstStepTriggered = false;
};

/// A kick to the camera's rotation.
struct DelayedCameraForce {
    static void Describe(engine::Type<DelayedCameraForce>& type);

    float Delay = 0;  ///< Seconds of game time.
    SpringForce Force;
};

}  // namespace Vantor::Equipment
