/*
 * Registers the tunable data of first-person items with the engine's type system, and puts an
 * item's animation clips on an animator. Each Describe pairs a field name with a member pointer,
 * and EquipmentItemInfo nests the smaller blocks as fields of its own. The animation asset holds
 * two sets of override clips, one for the item's model and one for the arms, and both go through
 * AssignTo.
 */
#include "player/equipment/equipment_item_info.h"

#include "engine/animation/animator.h"

namespace Vantor {

void AnimationOverrideClips::Describe(engine::Type<AnimationOverrideClips>& type) {
    type.Field<&AnimationOverrideClips::Controller>("Controller").Field<&AnimationOverrideClips::Clips>("Clips");
}

// Controller and overrides are handed over in one call. An empty Clips still sets the controller,
// with nothing replaced; without a Controller, the animator keeps the one it has.
void AnimationOverrideClips::AssignTo(engine::Ref<engine::Animator> animator) const {
    if (animator && Controller) animator->SetController(Controller, Clips);
}

}  // namespace Vantor

namespace Vantor::Equipment {

void EquipmentItemInfo::GeneralInfo::Describe(engine::Type<GeneralInfo>& type) {
    type.Field<&GeneralInfo::UseWhileAirborne>("UseWhileAirborne")
        .Field<&GeneralInfo::UseWhileRunning>("UseWhileRunning")
        .Field<&GeneralInfo::CanStopReloading>("CanStopReloading")
        .Field<&GeneralInfo::CrosshairID>("CrosshairID")
        .Field<&GeneralInfo::StaminaTakePerUse>("StaminaTakePerUse")
        .Field<&GeneralInfo::MovementSpeedMod>("MovementSpeedMod");
}

void EquipmentItemInfo::ToggleWeaponStateModule::Describe(engine::Type<ToggleWeaponStateModule>& type) {
    type.Field<&ToggleWeaponStateModule::Duration>("Duration")
        .Field<&ToggleWeaponStateModule::AnimationSpeed>("AnimationSpeed")
        .Field<&ToggleWeaponStateModule::Audio>("Audio")
        .Field<&ToggleWeaponStateModule::CameraForces>("CameraForces");
}

void EquipmentItemInfo::AimingInfo::Describe(engine::Type<AimingInfo>& type) {
    type.Field<&AimingInfo::Enabled>("Enabled")
        .Field<&AimingInfo::AimThreshold>("AimThreshold")
        .Field<&AimingInfo::AimCamHeadbobMod>("AimCamHeadbobMod")
        .Field<&AimingInfo::AimMovementSpeedMod>("AimMovementSpeedMod")
        .Field<&AimingInfo::AimWhileAirborne>("AimWhileAirborne")
        .Field<&AimingInfo::UseAimBlur>("UseAimBlur")
        .Field<&AimingInfo::AimSounds>("AimSounds");
}

// Equipping and Unequipping are of the same type but are separate fields, so each has its own
// duration, sounds and camera forces.
void EquipmentItemInfo::Describe(engine::Type<EquipmentItemInfo>& type) {
    type.Field<&EquipmentItemInfo::General>("General")
        .Field<&EquipmentItemInfo::Equipping>("Equipping")
        .Field<&EquipmentItemInfo::Unequipping>("Unequipping")
        .Field<&EquipmentItemInfo::Aiming>("Aiming");
}

// The described members are private; Describe can name them because it is a static member of the
// class.
void EquipmentAnimationInfo::Describe(engine::Type<EquipmentAnimationInfo>& type) {
    type.Field<&EquipmentAnimationInfo::m_EquipmentClips>("m_EquipmentClips")
        .Field<&EquipmentAnimationInfo::m_FPArmsClips>("m_FPArmsClips");
}

}  // namespace Vantor::Equipment
