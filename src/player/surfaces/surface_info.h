/*
 * Holds what identifies a surface and the effects it offers, together with a component that ties
 * an object to one surface. SurfaceManager asks that component first, then compares names, then
 * textures.
 */
#pragma once
#include <unordered_set>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "foundation/framework/sound_player.h"

namespace engine {
class Sprite;
}

namespace Vantor::Surfaces {

// Each value but Hit has an effect pair of its own in SurfaceInfo.
enum class SurfaceEffects { SoftFootstep, HardFootstep, FallImpact, BulletHit, Slash, Stab, Hit };

/// One kind of surface: how it is recognised, and how it looks and sounds when struck.
class SurfaceInfo : public engine::Asset {
public:
    struct EffectPair {
        static void Describe(engine::Type<EffectPair>& type);

        SoundPlayer AudioEffect;
        // May be empty, in which case SurfaceEffect::Init adds no visual.
        engine::Ref<engine::Template> VisualEffect;
    };

    static void Describe(engine::Type<SurfaceInfo>& type);

    bool HasName(std::string_view objectName) const;
    bool HasTexture(engine::Ref<engine::Sprite> texture) const;
    void CacheTextures();

    std::vector<std::string> SurfaceNames;
    std::vector<engine::Ref<engine::Sprite>> RegisteredTextures;
    EffectPair SoftFootstepEffect, HardFootstepEffect, FallImpactEffect, BulletHitEffect, SlashEffect, StabEffect;

private:
    // Holds plain addresses and owns nothing; the references are in RegisteredTextures. It isn't a
    // described field, so it has to be filled by CacheTextures.
    std::unordered_set<const engine::Sprite*> m_CachedTextures;
};

/// Names the surface of its object's collider directly.
class SurfaceIdentity : public engine::Component {
public:
    static void Describe(engine::Type<SurfaceIdentity>& type);

    engine::Ref<SurfaceInfo> Surface() const { return m_Surface; }
    void SetSurface(engine::Ref<SurfaceInfo> surface) { m_Surface = surface; }

private:
    engine::Ref<SurfaceInfo> m_Surface;
};

}  // namespace Vantor::Surfaces
