/*
 * Dresses the first-person arms in one of several skins and keeps their field of view matched to
 * the held item. A skin is picked by sequence or by name, and both ways end in `PutOn`, while item
 * changes lead to `UpdateFOV`.
 */
#include "player/equipment/fp_arms_handler.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "player/equipment/equipment_handler.h"

namespace Vantor::Equipment {

void FPArmsInfo::Describe(engine::Type<FPArmsInfo>& type) {
    type.Field<&FPArmsInfo::Name>("Name").Field<&FPArmsInfo::LeftArm>("LeftArm").Field<&FPArmsInfo::RightArm>(
        "RightArm");
}

void FPArmsHandler::Describe(engine::Type<FPArmsHandler>& type) {
    type.Field<&FPArmsHandler::m_Animator>("m_Animator")
        .Field<&FPArmsHandler::m_EquipmentHandler>("m_EquipmentHandler")
        .Required()
        .Field<&FPArmsHandler::m_FovProperty>("m_FovProperty")
        .Field<&FPArmsHandler::m_LeftArm>("m_LeftArm")
        .Required()
        .Field<&FPArmsHandler::m_RightArm>("m_RightArm")
        .Required()
        .Field<&FPArmsHandler::m_FPArms>("m_FPArms")
        .Operation<&FPArmsHandler::Wear>("Wear")
        .Operation<&FPArmsHandler::UpdateFOV>("UpdateFOV");
}

void FPArmsHandler::Wake() { m_EquipmentHandler->OnChangeItem.AddListener(this, &FPArmsHandler::UpdateFOV); }

void FPArmsHandler::UpdateArms(int& selectedArmsIndex) {
    // Without any pairs there is nothing to select from, so the index and the present skins stay
    // as they are.
    if (m_FPArms.empty()) return;
    PutOn(ItemSelection::Select(m_FPArms, selectedArmsIndex, ItemSelection::Method::Sequence));
}

void FPArmsHandler::Wear(const std::string& name) {
    // The first match wins if a name occurs twice, and an unknown name leaves the present pair on.
    const auto arms = std::ranges::find(m_FPArms, name, &FPArmsInfo::Name);
    if (arms != m_FPArms.end()) PutOn(*arms);
}

void FPArmsHandler::PutOn(const FPArmsInfo& arms) {
    arms.LeftArm.ApplyTo(*m_LeftArm);
    arms.RightArm.ApplyTo(*m_RightArm);
}

// Needs an equipped item with a model, since both are used without a check.
void FPArmsHandler::UpdateFOV() {
    const float fov = m_EquipmentHandler->EquipmentItem()->EModel().TargetFOV();
    for (const auto& arm : {m_LeftArm, m_RightArm}) {
        // These are the shared materials, so whatever else draws with them gets the new value too.
        for (const auto& material : arm->SharedMaterials()) material->SetFloat(m_FovProperty, fov);
    }
}

}  // namespace Vantor::Equipment
