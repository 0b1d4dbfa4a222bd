/*
 * Carries out what an equipment item does when it is drawn, put away or aimed. Initialize must
 * come first, because the other steps go through the handler it stores: animator parameters reach
 * both the item and the arms that way, and sounds play on the handler's sources. Camera forces go
 * to the player's camera instead. Timings, sounds and forces come from the item's info, and each
 * change ends by raising an event for bound content.
 */
#include "player/equipment/equipment_item.h"

#include "engine/animation/animator.h"
#include "player/control/camera_physics_handler.h"
#include "player/control/player_camera.h"
#include "player/equipment/equipment_handler.h"
#include "player/equipment/equipment_physics_info.h"
#include "player/equipment/fp_arms_handler.h"

namespace Vantor::Equipment {

namespace {
constexpr engine::AnimatorName kIdleIndex = "Idle Index";
constexpr engine::AnimatorName kEquip = "Equip";
constexpr engine::AnimatorName kEquipSpeed = "Equip Speed";
constexpr engine::AnimatorName kUnequip = "Unequip";
constexpr engine::AnimatorName kUnequipSpeed = "Unequip Speed";
constexpr int kAimedIdle = 0;
constexpr int kHipIdle = 1;
}  // namespace

void EquipmentItem::GeneralInfo::Describe(engine::Type<GeneralInfo>& type) {
    type.Field<&GeneralInfo::CorrespondingItem>("CorrespondingItem")
        .Field<&GeneralInfo::EquipmentInfo>("EquipmentInfo")
        .Field<&GeneralInfo::EquipmentAnimationInfo>("EquipmentAnimationInfo")
        .Field<&GeneralInfo::Animator>("Animator")
        .Field<&GeneralInfo::EquipmentPhysicsInfo>("EquipmentPhysicsInfo")
        .Field<&GeneralInfo::PhysicsPivot>("PhysicsPivot")
        .Field<&GeneralInfo::EquipmentModel>("EquipmentModel");
}

void EquipmentItem::GeneralEvents::Describe(engine::Type<GeneralEvents>& type) {
    type.Field<&GeneralEvents::OnEquipped>("OnEquipped")
        .Field<&GeneralEvents::OnReload>("OnReload")
        .Field<&GeneralEvents::OnAim>("OnAim")
        .Field<&GeneralEvents::OnUse>("OnUse")
        .Field<&GeneralEvents::OnChangeUseMode>("OnChangeUseMode");
}

void EquipmentItem::Describe(engine::Type<EquipmentItem>& type) {
    type.Field<&EquipmentItem::m_GeneralInfo>("m_GeneralInfo")
        .Field<&EquipmentItem::m_GeneralEvents>("m_GeneralEvents");
}

void EquipmentItem::Initialize(EquipmentHandler& handler) {
    m_Handler = handler;
    if (EAnimation()) EAnimation()->AssignEquipmentAnimation(Animator());
}

void EquipmentItem::Equip(const Items::ItemPtr& item) {
    EquipmentItemInfo& info = *EInfo();
    // The arms are shared by all the items, so their animations are replaced at each equip, before
    // the trigger sets them off.
    AssignArmAnimations();
    m_Handler->Animator_SetTrigger(kEquip);
    // The unequip speed is set already here, so Unequip needs to send only its trigger.
    m_Handler->Animator_SetFloat(kUnequipSpeed, info.Unequipping.AnimationSpeed);
    m_Handler->Animator_SetFloat(kEquipSpeed, info.Equipping.AnimationSpeed);

    m_Handler->PlayDelayedSounds(info.Equipping.Audio);
    CameraPhysics().PlayDelayedCameraForces(info.Equipping.CameraForces);
    CameraPhysics().SetAimHeadbobMod(info.Aiming.AimCamHeadbobMod);

    // For the empty hands the item can be null, since EquipItem passes on what it was given; the
    // skin update then receives a null pointer.
    UpdateModel(item);
    m_GeneralEvents.OnEquipped.Raise(true);
}

void EquipmentItem::Unequip() {
    EquipmentItemInfo::ToggleWeaponStateModule& unequipping = EInfo()->Unequipping;
    // Only the first sound is played, at once and without its delay. In the handler's queue it
    // could be lost, because the next EquipItem clears that.
    if (!unequipping.Audio.empty()) m_Handler->PlayPersistentAudio(unequipping.Audio.front().Sound);
    CameraPhysics().PlayDelayedCameraForces(unequipping.CameraForces);
    m_Handler->Animator_SetTrigger(kUnequip);
    m_GeneralEvents.OnEquipped.Raise(false);
}

void EquipmentItem::OnAimStart() {
    m_Handler->Animator_SetInteger(kIdleIndex, kAimedIdle);
    // The threshold counts from the start of this aim, not from its end, so a long aim uses it up.
    m_NextTimeCanAim = engine::Time::Now() + EInfo()->Aiming.AimThreshold;
    m_GeneralEvents.OnAim.Raise(true);
}

void EquipmentItem::OnAimStop() {
    m_Handler->Animator_SetInteger(kIdleIndex, kHipIdle);
    m_GeneralEvents.OnAim.Raise(false);
}

CameraPhysicsHandler& EquipmentItem::CameraPhysics() const { return *Player()->Camera()->Physics(); }

void EquipmentItem::AssignArmAnimations() const {
    // Both the arms and the animation info are optional; without either, the arms keep the
    // animations they had.
    const auto arms = m_Handler->FPArmsHandler();
    if (arms && EAnimation()) EAnimation()->AssignArmAnimations(arms->Animator());
}

void EquipmentItem::UpdateModel(const Items::ItemPtr& item) {
    EModel().UpdateSkinIDProperty(item.get());
    EModel().UpdateMaterialsFov();
}

}  // namespace Vantor::Equipment
