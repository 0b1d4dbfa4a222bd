/*
 * Decides whether a surface claims an object's name or a texture. Texture checks use a set that
 * CacheTextures builds from RegisteredTextures, so HasTexture finds nothing until that has run;
 * SurfaceManager runs it on every surface it loads.
 */
#include "player/surfaces/surface_info.h"

#include "engine/render/sprite.h"

namespace Vantor::Surfaces {

void SurfaceInfo::EffectPair::Describe(engine::Type<EffectPair>& type) {
    type.Field<&EffectPair::AudioEffect>("AudioEffect").Field<&EffectPair::VisualEffect>("VisualEffect");
}

void SurfaceInfo::Describe(engine::Type<SurfaceInfo>& type) {
    type.Field<&SurfaceInfo::SurfaceNames>("SurfaceNames")
        .Field<&SurfaceInfo::RegisteredTextures>("RegisteredTextures")
        .Field<&SurfaceInfo::SoftFootstepEffect>("SoftFootstepEffect")
        .Field<&SurfaceInfo::HardFootstepEffect>("HardFootstepEffect")
        .Field<&SurfaceInfo::FallImpactEffect>("FallImpactEffect")
        .Field<&SurfaceInfo::BulletHitEffect>("BulletHitEffect")
        .Field<&SurfaceInfo::SlashEffect>("SlashEffect")
        .Field<&SurfaceInfo::StabEffect>("StabEffect");
}

// The whole name has to match, including case: "Wood" doesn't claim an object called "Wood (1)".
bool SurfaceInfo::HasName(std::string_view objectName) const {
    return std::ranges::count(SurfaceNames, objectName) > 0;
}

// Textures are compared by address, so an identical copy of a registered one isn't recognised.
bool SurfaceInfo::HasTexture(engine::Ref<engine::Sprite> texture) const {
    return m_CachedTextures.contains(texture.Pointer());
}

void SurfaceInfo::CacheTextures() {
    // Starting from empty drops textures that have left the list; a later change to
    // RegisteredTextures takes effect only after another call.
    m_CachedTextures.clear();
    for (const engine::Ref<engine::Sprite>& texture : RegisteredTextures) m_CachedTextures.insert(texture.Pointer());
}

void SurfaceIdentity::Describe(engine::Type<SurfaceIdentity>& type) {
    type.Field<&SurfaceIdentity::m_Surface>("m_Surface");
}

}  // namespace Vantor::Surfaces
