#pragma once
#include "engine/content/asset.h"
#include "player/control/motion_modules.h"
#include "player/equipment/equipment_item.h"

namespace Vantor::Equipment {

using FallImpactModule = ForceModule;

/// A pose held for a while after a motion state begins.
struct EntryOffsetModule {
    static void Describe(engine::Type<EntryOffsetModule>& type);

    bool Enabled = false;
    float EntryOffsetDuration = 1;  ///< Seconds.
    float LerpToOffsetSpeed = 4;    ///< How fast the state's own pose then takes over.
    OffsetModule Offset;
};

/// How a held item moves while the player does one thing, such as walking or aiming.
struct EquipmentMotionState {
    static void Describe(engine::Type<EquipmentMotionState>& type);

    Vantor::SpringSettings SpringSettings;
    EntryOffsetModule EntryOffset;
    OffsetModule Offset;
    BobModule Bob;
    NoiseModule Noise;
    SpringForce PosEnterForce, PosExitForce;
    SpringForce EnterForce, ExitForce;  ///< On the rotation.
};

/// All the motion of one item.
struct EquipmentMotion {
    static void Describe(engine::Type<EquipmentMotion>& type);

    SwayModule Sway;
    JumpModule Jump;
    FallImpactModule FallImpact;
    StepForceModule WalkStepForce, CrouchStepForce, RunStepForce;
    EquipmentMotionState IdleState, WalkState, RunState, AimState, CrouchState, ProneState;
};

class EquipmentPhysicsInfo : public engine::Asset, public EquipmentMotion {
public:
    /// Where the item rests in the view.
    struct GeneralSettingsInfo {
        static void Describe(engine::Type<GeneralSettingsInfo>& type);

        engine::Vec3 BasePosOffset;
        engine::Vec3 BaseRotOffset;
    };

    static void Describe(engine::Type<EquipmentPhysicsInfo>& type);

    GeneralSettingsInfo GeneralSettings;
};

class EquipmentPhysicsHandler;

/// Motion settings kept on the item itself, as they were before they moved to an asset. The
/// physics handler reads only the asset.
class EquipmentPhysics : public PlayerComponent, public IEquipmentComponent, public EquipmentMotion {
public:
    struct BaseSettings : EquipmentPhysicsInfo::GeneralSettingsInfo {
        static void Describe(engine::Type<BaseSettings>& type);

        engine::Ref<engine::SceneObject> Pivot;
    };

    static void Describe(engine::Type<EquipmentPhysics>& type);

    void OnEdited() override;
    void Initialize(EquipmentItem& item) override;
    void OnSelected() override {}

    BaseSettings GeneralSettings;

private:
    engine::Ref<EquipmentPhysicsHandler> m_EPhysicsHandler;
};

}  // namespace Vantor::Equipment
