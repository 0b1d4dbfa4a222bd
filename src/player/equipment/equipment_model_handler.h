#pragma once
#include "engine/content/asset.h"

namespace engine {
class Material;
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Vantor::Items {
class Item;
class ItemProperty;
}  // namespace Vantor::Items

namespace Vantor::Equipment {

struct EquipmentSkin {
    static void Describe(engine::Type<EquipmentSkin>& type);

    void ApplyTo(engine::SkinnedMeshRenderer& renderer) const;

    std::string Name;
    engine::Ref<engine::Mesh> SharedMesh;
    std::vector<engine::Ref<engine::Material>> SharedMaterials;
};

class EquipmentModelInfo : public engine::Asset {
public:
    static constexpr float kDefaultFOV = 45;

    static void Describe(engine::Type<EquipmentModelInfo>& type);

    bool HasSkins() const { return !Skins.empty(); }

    std::string FovProperty = "_FOV";
    float TargetFOV = kDefaultFOV;  ///< Vertical.
    std::string SkinIDProperty = "Skin ID";
    std::vector<EquipmentSkin> Skins;
};

/// The look of an item's first-person model: its skin, and the field of view it is drawn with.
class EquipmentModelHandler {
public:
    static void Describe(engine::Type<EquipmentModelHandler>& type);

    float TargetFOV() const {
        return m_FPModelSettings ? m_FPModelSettings->TargetFOV : EquipmentModelInfo::kDefaultFOV;
    }
    bool HasSkins() const { return m_FPModelSettings && m_FPModelSettings->HasSkins(); }

    /// Wears the skin that the item remembers, if it remembers one.
    void UpdateSkinIDProperty(Items::Item* item);
    /// Wears the next skin.
    void UpdateSkin();

    void UpdateMaterialsFov() const { UpdateMaterialsFOV(TargetFOV()); }
    void UpdateMaterialsFOV(float fov) const;
    float GetMaterialFOV() const;

private:
    void Wear(int skinIndex);

    engine::Ref<engine::SkinnedMeshRenderer> m_EquipmentModel;
    engine::Ref<EquipmentModelInfo> m_FPModelSettings;

    engine::Ref<Items::ItemProperty> m_AttachedSkinProperty;
    int m_CurrentSkinIndex = 0;
};

}  // namespace Vantor::Equipment
