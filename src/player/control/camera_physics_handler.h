#pragma once
#include <span>

#include "player/control/camera_physics_preset.h"
#include "player/control/player.h"

namespace Vantor {

/// Moves its own object, which carries the camera, with springs: bob, sway, kicks and shakes.
class CameraPhysicsHandler : public PlayerComponent {
public:
    static void Describe(engine::Type<CameraPhysicsHandler>& type);

    void Wake() override;
    void PhysicsStep() override;
    void AfterFrame() override;

    bool PhysicsEnabled() const { return m_PhysicsEnabled; }
    void SetPhysicsEnabled(bool enabled) { m_PhysicsEnabled = enabled; }
    float AimHeadbobMod() const { return m_AimHeadbobMod; }
    void SetAimHeadbobMod(float factor) { m_AimHeadbobMod = factor; }

    void PlayDelayedCameraForces(std::span<const Equipment::DelayedCameraForce> forces);
    void PlayDelayedCameraForce(const Equipment::DelayedCameraForce& force);
    void ClearQueuedCamForces() { m_QueuedCamForces.clear(); }

    /// `settings` must outlive the shake.
    void DoShake(const CameraShakeSettings& settings, float scale);
    void AddExplosionShake(float scale);

    void AdjustRecoilSprings(const Spring::Data& position, const Spring::Data& rotation);
    /// `distribution` is the number of physics steps over which the push is spread.
    void AddPositionForce(engine::Vec3 force, int distribution = 1);
    void AddRotationForce(engine::Vec3 force, int distribution = 1);

    /// Forces a state, walking on the spot, to preview it; null ends the preview.
    void SetStateToVisualize(const CameraMotionState* state, float speed);

private:
    struct SpringPair {
        void Adjust(const SpringSettings& settings);

        Spring position;
        Spring rotation;
    };
    struct QueuedCameraForce {
        SpringForce Force;
        float PlayTime;
    };

    SpringPair MakeSprings(Spring::Type position, Spring::Type rotation, float lerpSpeed);
    template <class Action>
    void ForEachSpring(Action action);

    const CameraMotionState& ChooseState() const;
    void TrySetState(const CameraMotionState& state);
    void PushStateMotion(float step);
    Equipment::MotionForce MovingBob(float step);
    Equipment::MotionForce StationaryBob(float step);
    void PushSway(float step);
    void ApplyStepForce();

    void On_StepTaken();
    void On_Jump();
    void OnFallImpact(float speed);
    void OnPlayerHealthChanged(const DamageInfo& damage);
    void OnShakeEvent(const ShakeEventData& shake);
    void OnPlayerRespawn();

    SpringControlInfo m_SpringController;
    engine::Ref<CameraPhysicsPreset> m_CameraPhysicsPreset;

    float m_AimHeadbobMod = 0;
    bool m_PhysicsEnabled = false;
    SpringPair m_StateSprings, m_ForceSprings, m_RecoilSprings, m_ShakeSprings;
    const CameraMotionState* m_CurrentState = nullptr;  ///< In the preset, which lasts for the run.
    const CameraMotionState* m_StateToVisualize = nullptr;
    Equipment::BobCycle m_BobCycle;
    float m_CurrentStaticBobParam = 0;  ///< Radians.
    std::vector<CameraShake> m_Shakes;
    std::vector<QueuedCameraForce> m_QueuedCamForces;
};

}  // namespace Vantor
