#pragma once
#include "engine/scene/layers.h"
#include "player/damage/damage_dealer.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Vantor {

/// Damages everything in a sphere, pushes the bodies next to it and shakes the camera.
class Explosion : public DamageDealerObject {
public:
    static void Describe(engine::Type<Explosion>& type);

    void Start() override;
    void DrawGizmos() override;

    /// Leaves its parent, so as to outlive it, and explodes.
    void ActivateDamage(engine::Ref<Entity> source) override;
    void Explode(engine::Ref<Entity> detonator);
    /// Full damage at the centre, falling with the squared distance to none at the radius.
    DamageInfo CreateDamageBasedOnDistance(engine::SceneObject& target, engine::Ref<Entity> detonator) const;

private:
    bool m_DetonateOnStart = false;
    float m_Force = 105;
    float m_Damage = 100;
    float m_Radius = 15;
    float m_Scale = 1;  ///< Of the camera shake.
    engine::LayerMask m_AffectedLayers;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    bool m_DrawRadiusGizmo = true;
};

}  // namespace Vantor
