#include "player/damage/barrels.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"

namespace Vantor {

void ExplosiveBarrel::Describe(engine::Type<ExplosiveBarrel>& type) {
    type.Field<&ExplosiveBarrel::m_Health>("m_Health").Field<&ExplosiveBarrel::m_Explosion>("m_Explosion").Required();
}

void ExplosiveBarrel::TakeDamage(DamageInfo damage) {
    if (m_Exploded) return;
    m_Health += damage.Delta;
    if (m_Health > 0) return;
    m_Exploded = true;
    m_Explosion->ActivateDamage(nullptr);
    Object().Destroy();
}

void WaterBarrel::Describe(engine::Type<WaterBarrel>& type) {
    type.Field<&WaterBarrel::m_AudioSource>("m_AudioSource")
        .Required()
        .Field<&WaterBarrel::m_Rigidbody>("m_Rigidbody")
        .Required()
        .Field<&WaterBarrel::m_MassWithoutWater>("m_MassWithoutWater")
        .Field<&WaterBarrel::m_WaterFX>("m_WaterFX")
        .Required()
        .Field<&WaterBarrel::m_WaterQuantity>("m_WaterQuantity")
        .Field<&WaterBarrel::m_DefaultStartSpeed>("m_DefaultStartSpeed");
}

void WaterBarrel::Start() {
    m_CurrentWaterQuantity = m_WaterQuantity;
    m_InitialMass = m_Rigidbody->Mass();
}

void WaterBarrel::TakeDamage(DamageInfo damage) {
    constexpr engine::Vec3 kNone;
    if (m_CurrentWaterQuantity <= 0 || damage.HitPoint == kNone || damage.HitDirection == kNone) return;
    const engine::Vec3 outward = damage.HitNormal == kNone ? -damage.HitDirection : damage.HitNormal;
    engine::SceneObject& leak = m_WaterFX->Instantiate({damage.HitPoint, engine::Quat::Look(outward)}, Object());
    m_WaterLeaks.push_back(leak.GetInChildren<engine::ParticleSystem>());
    if (m_WaterLeaks.size() == 1) m_AudioSource->Play();
}

void WaterBarrel::Frame() {
    if (m_CurrentWaterQuantity <= 0 || m_WaterLeaks.empty()) return;
    m_CurrentWaterQuantity -= engine::Time::Delta() * m_WaterLeaks.size();

    const float fullness = engine::Clamp01(m_CurrentWaterQuantity / m_WaterQuantity);
    for (const engine::Ref<engine::ParticleSystem>& leak : m_WaterLeaks) {
        leak->SetStartSpeedMultiplier(fullness * m_DefaultStartSpeed);
        if (fullness == 0) leak->Stop();
    }
    if (fullness == 0) m_AudioSource->Stop();
    m_Rigidbody->SetMass(engine::Lerp(m_MassWithoutWater, m_InitialMass, fullness));
}

}  // namespace Vantor
