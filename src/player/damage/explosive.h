#pragma once
#include "player/damage/damage_dealer.h"
#include "player/damage/projectile.h"

namespace Vantor {

/// Activates the damage dealers below it, some time after its launch or its first impact.
class Explosive : public Projectile {
public:
    static void Describe(engine::Type<Explosive>& type);

    void Launch(engine::Ref<Entity> launcher) override;
    virtual void Detonate(engine::Ref<Entity> launcher);
    void OnContactBegan(const engine::Contact& contact) override;

private:
    void LightFuse();
    engine::Routine DetonateLater();

    bool m_DetonateOnImpact = false;
    float m_DetonationDelay = 1.5f;  ///< Seconds.
    engine::Event<> m_OnExplosiveLaunched;
    engine::Event<> m_OnExplosiveDetonate;

    std::vector<engine::Ref<DamageDealerObject>> m_DamageDealers;
    engine::Ref<Entity> m_Detonator;
    bool m_IsDetonating = false;
    engine::RoutineHandle m_Fuse;
};

}  // namespace Vantor
