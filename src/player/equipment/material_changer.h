#pragma once
#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Vantor {

/// Swaps the materials in and below its object for outlined or highlighted copies, and back.
class MaterialChanger : public engine::Component {
public:
    static void Describe(engine::Type<MaterialChanger>& type);

    void Wake() override;

    void SetMaterialWithEffects() { SetMaterials(true); }
    void SetDefaultMaterial() { SetMaterials(false); }
    void SetMaterials(bool withEffects);

private:
    using Materials = std::vector<engine::Ref<engine::Material>>;

    struct RendererSetup {
        engine::Ref<engine::MeshRenderer> Renderer;
        Materials DefaultMaterials;
        Materials MaterialsWithEffects;
    };

    /// Made once for each material, and shared by every changer.
    engine::Ref<engine::Material> WithEffects(engine::Ref<engine::Material> material) const;

    bool m_EnableOutline = false;
    bool m_EnableHighlight = false;
    std::string m_OutlineWidthProperty = "_OutlineWidth";
    float m_OutlineWidth = 0.0065f;
    std::string m_HighlightStrengthProperty = "_LineTransparency";

    std::vector<RendererSetup> m_Renderers;
};

}  // namespace Vantor
