#include "player/damage/destructible_object.h"

#include "engine/content/template.h"
#include "engine/core/random.h"
#include "foundation/framework/item_selection.h"

namespace Vantor {

void DestructibleObject::DebrisFragment::Describe(engine::Type<DebrisFragment>& type) {
    type.Field<&DebrisFragment::m_Piece>("m_Piece")
        .Required()
        .Field<&DebrisFragment::m_DefaultForceMin>("m_DefaultForceMin")
        .Field<&DebrisFragment::m_DefaultForceMax>("m_DefaultForceMax");
}

void DestructibleObject::DebrisFragment::ApplyDefaultForce() const {
    engine::Vec3 force;
    for (int axis = 0; axis < 3; ++axis)
        force[axis] = engine::Random().Range(m_DefaultForceMin[axis], m_DefaultForceMax[axis]);
    ApplyCustomForce(force, engine::ForceMode::Impulse);
}

void DestructibleObject::Describe(engine::Type<DestructibleObject>& type) {
    type.Field<&DestructibleObject::m_InitialHealth>("m_InitialHealth")
        .Field<&DestructibleObject::m_DamageResistance>("m_DamageResistance")
        .Field<&DestructibleObject::m_DestroyedVersion>("m_DestroyedVersion")
        .Field<&DestructibleObject::m_DebrisFragments>("m_DebrisFragments")
        .Field<&DestructibleObject::m_ApplyDefaultDebrisForce>("m_ApplyDefaultDebrisForce")
        .Field<&DestructibleObject::m_CustomDebrisForceMult>("m_CustomDebrisForceMult");
}

void DestructibleObject::TakeDamage(DamageInfo damage) {
    if (m_Destroyed) return;
    const float wear = std::abs(damage.Delta) * (1 - m_DamageResistance.GetDamageResistance(damage));
    m_CurrentHealth = engine::Clamp(m_CurrentHealth - wear, 0.0f, m_InitialHealth);
    if (m_CurrentHealth == 0) DestroyObject(damage);
}

void DestructibleObject::DestroyObject(const DamageInfo& damage) {
    if (m_DestroyedVersion) {
        m_DestroyedVersion->SetParent(Object().Parent());
        m_DestroyedVersion->SetActive(true);
    }
    for (const DebrisFragment& fragment : m_DebrisFragments) {
        if (m_ApplyDefaultDebrisForce) {
            fragment.ApplyDefaultForce();
            continue;
        }
        const engine::Vec3 outward = fragment.Fragment()->Object().Position() - Object().Position();
        const float share = m_CustomDebrisForceMult * damage.HitImpulse / m_DebrisFragments.size();
        fragment.ApplyCustomForce((damage.HitDirection - engine::Vec3::Up() + outward) * share,
                                  engine::ForceMode::Impulse);
    }
    m_Destroyed = true;
    Object().Destroy();
}

void LootContainer::Describe(engine::Type<LootContainer>& type) {
    type.Base<DestructibleObject>()
        .Field<&LootContainer::m_PossibleLoot>("m_PossibleLoot")
        .Field<&LootContainer::m_LootSpawnAmount>("m_LootSpawnAmount")
        .Field<&LootContainer::m_LootSpawnOffset>("m_LootSpawnOffset")
        .Operation<&LootContainer::SpawnLoot>("SpawnLoot");
}

void LootContainer::DestroyObject(const DamageInfo& damage) {
    SpawnLoot();
    DestructibleObject::DestroyObject(damage);
}

void LootContainer::SpawnLoot() {
    const engine::Vec3 position = Object().TransformPoint(m_LootSpawnOffset);
    int last = -1;
    for (int i = 0; i < m_LootSpawnAmount; ++i) {
        const Items::ItemInfo* kind =
            ItemSelection::Select(m_PossibleLoot, last, ItemSelection::Method::RandomExcludeLast).ChooseKind();
        if (kind && kind->Pickup()) kind->Pickup()->Instantiate(engine::Pose{position});
    }
}

}  // namespace Vantor
