/*
 * Prepares two material lists for each mesh renderer, the plain one and one with outline or
 * highlight, and swaps between them on request. `Wake` builds both lists through `WithEffects`, so
 * `SetMaterials` only has to assign them. The copies live in a cache shared by all changers.
 */
#include "player/equipment/material_changer.h"

#include <map>

#include "engine/core/run_scoped.h"
#include "engine/render/renderer.h"

namespace Vantor {

void MaterialChanger::Describe(engine::Type<MaterialChanger>& type) {
    type.Field<&MaterialChanger::m_EnableOutline>("m_EnableOutline")
        .Field<&MaterialChanger::m_EnableHighlight>("m_EnableHighlight")
        .Field<&MaterialChanger::m_OutlineWidthProperty>("m_OutlineWidthProperty")
        .Field<&MaterialChanger::m_OutlineWidth>("m_OutlineWidth")
        .Field<&MaterialChanger::m_HighlightStrengthProperty>("m_HighlightStrengthProperty")
        .Operation<&MaterialChanger::SetMaterialWithEffects>("SetMaterialWithEffects")
        .Operation<&MaterialChanger::SetDefaultMaterial>("SetDefaultMaterial")
        .Operation<&MaterialChanger::SetMaterials>("SetMaterials");
}

void MaterialChanger::Wake() {
    for (const auto& renderer : Object().GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Include)) {
        // The defaults are what the renderer has at this moment; materials given to it later are
        // not picked up, and the next swap replaces them.
        RendererSetup setup{renderer, renderer->SharedMaterials()};
        // A renderer without materials still gets one entry, so that the effects have something to
        // draw with.
        const size_t count = std::max<size_t>(setup.DefaultMaterials.size(), 1);
        for (size_t i = 0; i < count; ++i) {
            setup.MaterialsWithEffects.push_back(
                WithEffects(i < setup.DefaultMaterials.size() ? setup.DefaultMaterials[i] : nullptr));
        }
        m_Renderers.push_back(std::move(setup));
    }
}

void MaterialChanger::SetMaterials(bool withEffects) {
    for (const RendererSetup& setup : m_Renderers) {
        // The renderer may have been destroyed since `Wake`.
        if (!setup.Renderer) continue;
        setup.Renderer->SetSharedMaterials(withEffects ? setup.MaterialsWithEffects : setup.DefaultMaterials);
    }
}

engine::Ref<engine::Material> MaterialChanger::WithEffects(engine::Ref<engine::Material> material) const {
    // With both effects off the two lists hold the same materials, and a swap changes nothing.
    if (!m_EnableOutline && !m_EnableHighlight) return material;
    const float outline = m_EnableOutline ? m_OutlineWidth : 0;
    const float highlight = m_EnableHighlight ? 1 : 0;

    using Key = std::tuple<uint32_t, uint32_t, float, float>;
    static engine::RunScoped<std::map<Key, engine::Ref<engine::Material>>> copies;
    // The effect values are part of the key: two changers with the same material and a width of
    // 0.0065 share a copy, while a width of 0.01 makes another. A first request inserts an empty
    // entry, which is filled below through the reference.
    auto& copy = (*copies)[{material.Identity().slot, material.Identity().generation, outline, highlight}];
    if (!copy) {
        // The effects go onto a copy, because writing to the original would change the default
        // look as well. A null material gets a new one instead.
        copy = material ? engine::Assets::Copy(*material) : engine::Assets::Create<engine::Material>();
        copy->SetName((material ? material->Name() : "Default") + "_WithEffects");
        copy->SetFloat(m_OutlineWidthProperty, outline);
        copy->SetFloat(m_HighlightStrengthProperty, highlight);
    }
    return copy;
}

}  // namespace Vantor
