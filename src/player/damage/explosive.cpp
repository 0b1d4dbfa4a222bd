#include "player/damage/explosive.h"

namespace Vantor {

void Explosive::Describe(engine::Type<Explosive>& type) {
    type.Field<&Explosive::m_DetonateOnImpact>("m_DetonateOnImpact")
        .Field<&Explosive::m_DetonationDelay>("m_DetonationDelay")
        .Field<&Explosive::m_OnExplosiveLaunched>("m_OnExplosiveLaunched")
        .Field<&Explosive::m_OnExplosiveDetonate>("m_OnExplosiveDetonate");
}

void Explosive::Launch(engine::Ref<Entity> launcher) {
    if (m_IsDetonating) return;
    m_IsDetonating = true;
    m_OnExplosiveLaunched.Raise();
    m_DamageDealers = Object().GetAllInChildren<DamageDealerObject>(engine::Inactive::Include);
    m_Detonator = launcher;
    if (!m_DetonateOnImpact) LightFuse();
}

void Explosive::OnContactBegan(const engine::Contact&) {
    if (m_DetonateOnImpact && m_IsDetonating) LightFuse();
}

void Explosive::LightFuse() {
    if (!m_Fuse.IsRunning()) m_Fuse = Run(DetonateLater());
}

engine::Routine Explosive::DetonateLater() {
    co_await engine::Seconds(m_DetonationDelay);
    Detonate(m_Detonator);
}

void Explosive::Detonate(engine::Ref<Entity> launcher) {
    m_DetonateOnImpact = false;
    m_OnExplosiveDetonate.Raise();
    for (const engine::Ref<DamageDealerObject>& dealer : m_DamageDealers) {
        dealer->Object().SetActive(true);
        dealer->ActivateDamage(launcher);
    }
    Object().Destroy();
}

}  // namespace Vantor
