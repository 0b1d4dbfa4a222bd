#include "player/damage/explosion.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/gizmos.h"
#include "engine/render/particle_system.h"
#include "player/control/camera_shake.h"

namespace Vantor {

namespace {

constexpr float kPushRadius = 2;  // Metres, whatever the radius of the damage.

}  // namespace

void Explosion::Describe(engine::Type<Explosion>& type) {
    type.Base<DamageDealerObject>()
        .Field<&Explosion::m_DetonateOnStart>("m_DetonateOnStart")
        .Field<&Explosion::m_Force>("m_Force")
        .Field<&Explosion::m_Damage>("m_Damage")
        .Field<&Explosion::m_Radius>("m_Radius")
        .Field<&Explosion::m_Scale>("m_Scale")
        .Field<&Explosion::m_AffectedLayers>("m_AffectedLayers")
        .Field<&Explosion::m_AudioSource>("m_AudioSource")
        .Field<&Explosion::m_ParticleSystem>("m_ParticleSystem")
        .Field<&Explosion::m_DrawRadiusGizmo>("m_DrawRadiusGizmo");
}

void Explosion::Start() {
    if (m_DetonateOnStart) ActivateDamage(nullptr);
}

void Explosion::DrawGizmos() {
    if (m_DrawRadiusGizmo) engine::Gizmos::DrawSphere(Object().Position(), m_Radius, engine::Color::Red());
}

void Explosion::ActivateDamage(engine::Ref<Entity> source) {
    Object().SetParent(nullptr);
    Explode(source);
}

void Explosion::Explode(engine::Ref<Entity> detonator) {
    const engine::Vec3 centre = Object().Position();
    for (const engine::Ref<engine::Collider>& collider :
         engine::Physics::OverlapSphere(centre, m_Radius, m_AffectedLayers, engine::Triggers::Include)) {
        if (const engine::Ref<IDamageable> damageable = collider->Object().Get<IDamageable>()) {
            const DamageInfo damage = CreateDamageBasedOnDistance(collider->Object(), detonator);
            if (detonator) {
                detonator->DealDamage.Try(damage, damageable);
            } else {
                damageable->TakeDamage(damage);
            }
        }
        if (const engine::Ref<engine::RigidBody> body = collider->AttachedBody()) {
            body->AddExplosionForce(m_Force, centre, kPushRadius, m_Radius, engine::ForceMode::Impulse);
        }
    }
    if (m_AudioSource) m_AudioSource->Play();
    if (m_ParticleSystem) m_ParticleSystem->Play();
    ShakeManager::ShakeEvent.Send({centre, m_Radius, m_Scale, ShakeType::Explosion});
}

DamageInfo Explosion::CreateDamageBasedOnDistance(engine::SceneObject& target, engine::Ref<Entity> detonator) const {
    const engine::Vec3 centre = Object().Position(), offset = target.Position() - centre;
    const float falloff = engine::InverseLerp(0, m_Radius * m_Radius, offset.SquaredLength());
    return {.Delta = -m_Damage * (1 - falloff),
            .Source = detonator,
            .DamageType = DamageType::Explosion,
            .HitObject = target,
            .HitPoint = centre,
            .HitDirection = offset.Normalized(),
            .HitImpulse = m_Force};
}

}  // namespace Vantor
