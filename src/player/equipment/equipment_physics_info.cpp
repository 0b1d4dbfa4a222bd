/*
 * Registers the motion settings of held items with the engine's type system, and links an item's
 * EquipmentPhysics component to the handler that runs the springs. EquipmentMotion gathers the
 * states and pushes, and both the asset and the component build on it, each adding general
 * settings. Initialize has to run before OnEdited can reach the handler.
 */
#include "player/equipment/equipment_physics_info.h"

#include "player/equipment/equipment_handler.h"
#include "player/equipment/equipment_physics_handler.h"

namespace Vantor::Equipment {

// The duration is in seconds, as the handler adds it to the current time; the lerp speed matters
// after that, while the normal offset fades in.
void EntryOffsetModule::Describe(engine::Type<EntryOffsetModule>& type) {
    type.Field<&EntryOffsetModule::Enabled>("Enabled")
        .Field<&EntryOffsetModule::EntryOffsetDuration>("EntryOffsetDuration")
        .Field<&EntryOffsetModule::LerpToOffsetSpeed>("LerpToOffsetSpeed")
        .Field<&EntryOffsetModule::Offset>("Offset");
}

void EquipmentMotionState::Describe(engine::Type<EquipmentMotionState>& type) {
    type.Field<&EquipmentMotionState::SpringSettings>("SpringSettings")
        .Field<&EquipmentMotionState::EntryOffset>("EntryOffset")
        .Field<&EquipmentMotionState::Offset>("Offset")
        .Field<&EquipmentMotionState::Bob>("Bob")
        .Field<&EquipmentMotionState::Noise>("Noise")
        .Field<&EquipmentMotionState::PosEnterForce>("PosEnterForce")
        .Field<&EquipmentMotionState::PosExitForce>("PosExitForce")
        .Field<&EquipmentMotionState::EnterForce>("EnterForce")
        .Field<&EquipmentMotionState::ExitForce>("ExitForce");
}

// The handler compares states by address, so two states with equal values still count as
// different, and moving between them gives exit and enter pushes.
void EquipmentMotion::Describe(engine::Type<EquipmentMotion>& type) {
    type.Field<&EquipmentMotion::Sway>("Sway")
        .Field<&EquipmentMotion::Jump>("Jump")
        .Field<&EquipmentMotion::FallImpact>("FallImpact")
        .Field<&EquipmentMotion::WalkStepForce>("WalkStepForce")
        .Field<&EquipmentMotion::CrouchStepForce>("CrouchStepForce")
        .Field<&EquipmentMotion::RunStepForce>("RunStepForce")
        .Field<&EquipmentMotion::IdleState>("IdleState")
        .Field<&EquipmentMotion::WalkState>("WalkState")
        .Field<&EquipmentMotion::RunState>("RunState")
        .Field<&EquipmentMotion::AimState>("AimState")
        .Field<&EquipmentMotion::CrouchState>("CrouchState")
        .Field<&EquipmentMotion::ProneState>("ProneState");
}

void EquipmentPhysicsInfo::GeneralSettingsInfo::Describe(engine::Type<GeneralSettingsInfo>& type) {
    type.Field<&GeneralSettingsInfo::BasePosOffset>("BasePosOffset")
        .Field<&GeneralSettingsInfo::BaseRotOffset>("BaseRotOffset");
}

// The states and pushes come in through the base; only the resting offsets are added here.
void EquipmentPhysicsInfo::Describe(engine::Type<EquipmentPhysicsInfo>& type) {
    type.Base<EquipmentMotion>().Field<&EquipmentPhysicsInfo::GeneralSettings>("GeneralSettings");
}

void EquipmentPhysics::BaseSettings::Describe(engine::Type<BaseSettings>& type) {
    type.Base<GeneralSettingsInfo>().Field<&BaseSettings::Pivot>("Pivot");
}

void EquipmentPhysics::Describe(engine::Type<EquipmentPhysics>& type) {
    type.Base<EquipmentMotion>().Field<&EquipmentPhysics::GeneralSettings>("GeneralSettings");
}

// Does nothing until Initialize has set the handler. Spring settings and resting offset need this
// nudge because the handler otherwise applies them only when the state or item changes; forces are
// read from its info each time they are used.
void EquipmentPhysics::OnEdited() {
    if (!m_EPhysicsHandler) return;
    m_EPhysicsHandler->ReadjustSprings();
    m_EPhysicsHandler->SetOffset();
}

// The item must already know its handler. A pivot set in content wins, then an object found by
// name, and a new one is created only when both are missing, so Pivot is set from here on.
void EquipmentPhysics::Initialize(EquipmentItem& item) {
    m_EPhysicsHandler = item.EHandler()->EPhysicsHandler();
    if (!GeneralSettings.Pivot) GeneralSettings.Pivot = Object().Find("Pivot");
    if (!GeneralSettings.Pivot) GeneralSettings.Pivot = engine::SceneObject::Create("Pivot", Object());
}

}  // namespace Vantor::Equipment
