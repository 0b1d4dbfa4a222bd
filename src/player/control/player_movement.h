#pragma once
#include "engine/core/curve.h"
#include "engine/physics/character_capsule.h"
#include "player/control/player.h"

namespace Vantor {

/// Moves the player's capsule straight from `MoveInput`, read as a velocity on the world's plane.
/// A velocity model beside it drives only the walking state, the step cycle and the landing impact.
class PlayerMovement : public PlayerComponent {
public:
    struct CoreMovementModule {
        static void Describe(engine::Type<CoreMovementModule>& type);

        float Acceleration = 5;
        float Damping = 8;
        float AirborneControl = 0.15f;
        float StepLength = 1.2f;
        float ForwardSpeed = 2.5f;
        float BackSpeed = 2.5f;
        float SideSpeed = 2.5f;
        engine::Curve SlopeSpeedMult = engine::Curve::Constant(1);  ///< Over the slope, as a share of the limit.
        float AntiBumpFactor = 1;  ///< Metres a frame by which the capsule is pressed to the ground.
        float HeadBounceFactor = 0.65f;
    };
    struct MovementStateModule {
        static void Describe(engine::Type<MovementStateModule>& type);

        bool Enabled = true;
        float SpeedMultiplier = 4.5f;  ///< For running, the speed itself.
        float StepLength = 1.9f;
    };
    struct LowerHeightStateModule : MovementStateModule {
        static void Describe(engine::Type<LowerHeightStateModule>& type);

        float ControllerHeight = 1;
        float TransitionDuration = 0.3f;
    };
    struct JumpStateModule {
        static void Describe(engine::Type<JumpStateModule>& type);

        bool Enabled = true;
        float JumpHeight = 1;
        float JumpTimer = 0.3f;  ///< Seconds from a landing to the next jump.
    };
    struct SlidingStateModule {
        static void Describe(engine::Type<SlidingStateModule>& type);

        bool Enabled = false;
        float SlideTreeshold = 32;  ///< Degrees.
        float SlideSpeed = 15;
    };

    static void Describe(engine::Type<PlayerMovement>& type);

    void Start() override;
    void Frame() override;

    bool IsGrounded() const { return m_Controller->IsGrounded(); }
    engine::Vec3 Velocity() const { return m_Controller->Velocity(); }
    float SlopeLimit() const { return m_Controller->SlopeLimit(); }
    /// Of the last surface that the capsule touched.
    engine::Vec3 SurfaceNormal() const { return m_SurfaceNormal; }
    float DefaultHeight() const { return m_DefaultHeight; }

    /// Whether there is an obstacle that near above the head, or below the feet.
    bool DoCollisionCheck(bool checkAbove, float maxDistance) const;

private:
    void SnapToGround();
    void Land();
    engine::Vec3 CalcTargetVelocity(engine::Vec2 input) const;
    void UpdateAirborneMovement(float deltaTime, engine::Vec3 target);
    void UpdateGroundedMovement(float deltaTime, engine::Vec3 target);
    void UpdateGait(engine::Vec3 target);
    void UpdateSliding(float deltaTime, float slope);
    void AdvanceStepCycle(float deltaTime);

    bool Try_Run();
    bool Try_Jump();
    /// `stance` is crouching or lying prone, and `other` is the other one.
    bool Try_ToggleStance(const LowerHeightStateModule& state, const Activity& stance, Activity& other);
    /// Null is standing.
    bool Try_ChangeControllerHeight(const LowerHeightStateModule* state);
    void OnGroundingStateChanged(bool grounded);

    engine::Ref<engine::CharacterCapsule> m_Controller;
    engine::LayerMask m_ObstacleCheckMask = engine::LayerMask::All();
    float m_Gravity = 20;
    CoreMovementModule m_CoreMovement;
    MovementStateModule m_RunState;
    LowerHeightStateModule m_CrouchState, m_ProneState;
    JumpStateModule m_JumpState;
    SlidingStateModule m_SlidingState;

    const MovementStateModule* m_CurrentMovementState = nullptr;  ///< One of the three above; null for walking.
    engine::Vec3 m_SurfaceNormal;
    float m_DefaultHeight = 0;
    engine::Vec3 m_DesiredVelocityLocal;
    engine::Vec3 m_SlideVelocity;
    bool m_PreviouslyGrounded = false;
    bool m_JumpLandsAtOnce = false;  ///< The capsule never left the ground: its landing is no fall.
    float m_LastLandTime = 0;
    float m_NextTimeCanChangeHeight = 0;
    float m_DistMovedSinceLastCycleEnded = 0;
    float m_CurrentStepLength = 0;
};

}  // namespace Vantor
