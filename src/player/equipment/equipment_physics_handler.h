#pragma once
#include "player/equipment/equipment_physics_info.h"

namespace Vantor::Equipment {

/// Keeps the held item moving: it hangs everything below it from a pivot, and drives that with
/// springs for pose, bob, sway, noise and recoil.
class EquipmentPhysicsHandler : public PlayerComponent {
public:
    static void Describe(engine::Type<EquipmentPhysicsHandler>& type);

    void Start() override;
    void PhysicsStep() override;
    void Frame() override;

    /// `distribution` is the number of physics steps over which the push is spread.
    void ApplyPositionRecoil(engine::Vec3 force, int distribution = 1);
    void ApplyRotationRecoil(engine::Vec3 force, int distribution = 1);
    void AdjustRecoilSprings(const SpringSettings& settings);

    void ReadjustSprings();
    /// Goes to where the held item rests.
    void SetOffset();
    void ClearCurrentState();
    /// Forces a state, walking on the spot, to preview it; null ends the preview.
    void SetStateToVisualize(const EquipmentMotionState* state, float speed);

private:
    void CreatePivot();
    void OnChangeItem();
    void MovePivotTo(engine::Ref<engine::SceneObject> itemPivot);

    const EquipmentMotionState& ChooseState() const;
    void TrySetState(const EquipmentMotionState& state);
    bool IsInEntryOffset() const;
    MotionForce OffsetForce();
    MotionForce BobForce(float step);
    MotionForce SwayForce(float step) const;

    void ApplyStepForce();
    void OnStepTaken();
    void OnJump();
    void OnFallImpact(float speed);

    SpringControlInfo m_SpringController;

    engine::Ref<EquipmentHandler> m_FPHandler;
    engine::Ref<EquipmentPhysicsInfo> m_Physics;  ///< The held item's.
    engine::Ref<engine::SceneObject> m_Pivot;
    std::vector<engine::Ref<engine::SceneObject>> m_PivotChildren;
    engine::Vec3 m_ModelOffset;
    engine::Vec3 m_OriginalRootPosition;  ///< Local, before the item's own offset.
    Spring m_PositionSpring, m_RotationSpring, m_PosRecoilSpring, m_RotRecoilSpring;
    const EquipmentMotionState* m_CurrentState = nullptr;  ///< In `m_Physics`.
    const EquipmentMotionState* m_StateToVisualize = nullptr;
    float m_ChangeToDefaultOffestTime = 0;
    float m_LerpedOffset = 0;
    BobCycle m_BobCycle;
};

}  // namespace Vantor::Equipment
