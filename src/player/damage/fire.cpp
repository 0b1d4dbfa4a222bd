#include "player/damage/fire.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "player/equipment/light_effect.h"

namespace Vantor {

namespace {

constexpr float kFarthestDrop = 10;  // Metres down to the ground.

}  // namespace

void Fire::Describe(engine::Type<Fire>& type) {
    type.Base<DamageDealerObject>()
        .Field<&Fire::m_LightEffect>("m_LightEffect")
        .Field<&Fire::m_FireParticles>("m_FireParticles")
        .Field<&Fire::m_AudioSource>("m_AudioSource")
        .Field<&Fire::m_LayerMask>("m_LayerMask")
        .Field<&Fire::m_Lifetime>("m_Lifetime")
        .Field<&Fire::m_TickDuration>("m_TickDuration")
        .Field<&Fire::m_DamagePerTick>("m_DamagePerTick")
        .Field<&Fire::m_StopDuration>("m_StopDuration");
}

void Fire::ActivateDamage(engine::Ref<Entity> source) {
    Object().SetParent(nullptr);
    m_DamageDealer = source;
    Run(Burn());
    Run(DealDamageInTicks());
}

void Fire::OnTriggerEntered(engine::Collider& other) {
    engine::SceneObject& object = other.Object();
    if (!m_LayerMask.Contains(object.Layer())) return;
    const auto isListed = [&](const Target& target) { return target.object == &object; };
    if (std::ranges::none_of(m_AffectedDamageables, isListed))
        m_AffectedDamageables.push_back({object, object.Get<IDamageable>()});
}

void Fire::OnTriggerExited(engine::Collider& other) {
    std::erase_if(m_AffectedDamageables, [&](const Target& target) { return target.object == &other.Object(); });
}

engine::Routine Fire::Burn() {
    if (m_FireParticles) {
        m_FireParticles->SetDuration(m_Lifetime);
        m_FireParticles->Play();
    }
    if (m_LightEffect) m_LightEffect->Play(true);

    const engine::Ray down(Object().Position(), -engine::Vec3::Up());
    if (const auto ground =
            engine::Physics::Raycast(down, kFarthestDrop, engine::LayerMask::All(), engine::Triggers::Ignore)) {
        Object().SetWorldPose({ground->point, engine::Quat::FromTo(engine::Vec3::Up(), ground->normal)});
    }
    co_await engine::Seconds(m_Lifetime);

    for (float elapsed = 0; elapsed < m_StopDuration; elapsed += engine::Time::Delta()) {
        const float loss = engine::Time::Delta() / m_StopDuration;
        m_DamageMod = std::max(m_DamageMod - loss, 0.0f);
        if (m_AudioSource) m_AudioSource->SetVolume(m_AudioSource->Volume() - loss);
        co_await engine::NextFrame();
    }
    if (m_FireParticles) m_FireParticles->Stop();
    if (m_LightEffect) m_LightEffect->Stop(true);
    m_CanDamage = false;
}

engine::Routine Fire::DealDamageInTicks() {
    while (m_CanDamage) {
        if (m_DamageDealer) DamageTargets();
        co_await engine::Seconds(m_TickDuration);
    }
}

void Fire::DamageTargets() {
    std::erase_if(m_AffectedDamageables, [](const Target& target) { return !target.object; });
    const engine::Vec3 centre = Object().Position();
    // By index, and on a copy of the entry: a target that dies may leave the trigger at once.
    for (size_t i = 0; i < m_AffectedDamageables.size(); ++i) {
        const Target target = m_AffectedDamageables[i];
        const engine::Vec3 direction = (target.object->Position() - centre).Normalized();
        const DamageInfo burn{.Delta = -m_DamagePerTick * m_DamageMod,
                              .Source = m_DamageDealer,
                              .DamageType = DamageType::Fire,
                              .HitObject = target.object,
                              .HitPoint = centre,
                              .HitDirection = direction};
        m_DamageDealer->DealDamage.Try(burn, target.damageable);
    }
}

}  // namespace Vantor
