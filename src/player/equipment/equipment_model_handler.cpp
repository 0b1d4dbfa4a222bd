/*
 * Dresses a first-person model in one of its skins and keeps the field of view in its materials up
 * to date. Both ways of choosing a skin end in Wear, which records the index, writes it to the
 * item's property if one is attached, and applies mesh and materials to the renderer.
 */
#include "player/equipment/equipment_model_handler.h"

#include "engine/render/renderer.h"
#include "player/items/item.h"

namespace Vantor::Equipment {

void EquipmentSkin::Describe(engine::Type<EquipmentSkin>& type) {
    type.Field<&EquipmentSkin::Name>("Name")
        .Field<&EquipmentSkin::SharedMesh>("SharedMesh")
        .Field<&EquipmentSkin::SharedMaterials>("SharedMaterials");
}

void EquipmentSkin::ApplyTo(engine::SkinnedMeshRenderer& renderer) const {
    renderer.SetSharedMesh(SharedMesh);
    renderer.SetSharedMaterials(SharedMaterials);
}

void EquipmentModelInfo::Describe(engine::Type<EquipmentModelInfo>& type) {
    type.Field<&EquipmentModelInfo::FovProperty>("FovProperty")
        .Field<&EquipmentModelInfo::TargetFOV>("TargetFOV")
        .Field<&EquipmentModelInfo::SkinIDProperty>("SkinIDProperty")
        .Field<&EquipmentModelInfo::Skins>("Skins");
}

void EquipmentModelHandler::Describe(engine::Type<EquipmentModelHandler>& type) {
    type.Field<&EquipmentModelHandler::m_EquipmentModel>("m_EquipmentModel")
        .Field<&EquipmentModelHandler::m_FPModelSettings>("m_FPModelSettings");
}

// The remembered number is clamped, as it may not fit this model: with three skins, 7 becomes 2
// and -1 becomes 0. Wear then writes the clamped number back to the item.
void EquipmentModelHandler::UpdateSkinIDProperty(Items::Item* item) {
    if (!HasSkins() || !item) return;
    // Attached before Wear runs, because Wear writes through it. An item without the property
    // leaves it null, and the model stays as it is.
    m_AttachedSkinProperty = item->GetProperty(m_FPModelSettings->SkinIDProperty);
    if (!m_AttachedSkinProperty) return;

    const int lastSkin = static_cast<int>(m_FPModelSettings->Skins.size()) - 1;
    Wear(engine::Clamp(m_AttachedSkinProperty->Integer(), 0, lastSkin));
}

// Wraps round after the last skin: with three skins, index 2 gives (2 + 1) % 3 = 0.
void EquipmentModelHandler::UpdateSkin() {
    if (HasSkins()) Wear((m_CurrentSkinIndex + 1) % static_cast<int>(m_FPModelSettings->Skins.size()));
}

// Relies on its callers for a valid index and for settings that have skins.
void EquipmentModelHandler::Wear(int skinIndex) {
    m_CurrentSkinIndex = skinIndex;
    if (m_AttachedSkinProperty) m_AttachedSkinProperty->SetInteger(skinIndex);
    m_FPModelSettings->Skins[skinIndex].ApplyTo(*m_EquipmentModel);
}

// Sets the materials of every skin, not just the worn one, so that a later change of skin shows
// the same field of view. The renderer's own materials come last, which covers a model without
// skins.
void EquipmentModelHandler::UpdateMaterialsFOV(float fov) const {
    if (!m_FPModelSettings || !m_EquipmentModel) return;
    const auto update = [&](const std::vector<engine::Ref<engine::Material>>& materials) {
        for (const auto& material : materials) material->SetFloat(m_FPModelSettings->FovProperty, fov);
    };
    for (const EquipmentSkin& skin : m_FPModelSettings->Skins) update(skin.SharedMaterials);
    update(m_EquipmentModel->SharedMaterials());
}

float EquipmentModelHandler::GetMaterialFOV() const {
    if (!m_FPModelSettings || !m_EquipmentModel) return 0;
    return m_EquipmentModel->MaterialFor(0).GetFloat(m_FPModelSettings->FovProperty);
}

}  // namespace Vantor::Equipment
