#pragma once
#include "engine/physics/rigid_body.h"
#include "player/damage/vitals.h"
#include "player/items/item_generator.h"

namespace Vantor {

/// A prop that, once worn down, swaps itself for a broken version and throws the pieces.
class DestructibleObject : public engine::Component, public IDamageable {
public:
    class DebrisFragment {
    public:
        static void Describe(engine::Type<DebrisFragment>& type);

        DebrisFragment() = default;
        DebrisFragment(engine::Ref<engine::RigidBody> piece, engine::Vec3 forceMin, engine::Vec3 forceMax)
            : m_Piece(piece), m_DefaultForceMin(forceMin), m_DefaultForceMax(forceMax) {}

        engine::Ref<engine::RigidBody> Fragment() const { return m_Piece; }
        void ApplyDefaultForce() const;
        void ApplyCustomForce(engine::Vec3 force, engine::ForceMode mode) const { m_Piece->AddForce(force, mode); }

    private:
        engine::Ref<engine::RigidBody> m_Piece;
        engine::Vec3 m_DefaultForceMin;
        engine::Vec3 m_DefaultForceMax;
    };

    static void Describe(engine::Type<DestructibleObject>& type);

    void Start() override { m_CurrentHealth = m_InitialHealth; }
    void TakeDamage(DamageInfo damage) override;
    virtual void DestroyObject(const DamageInfo& damage);

private:
    float m_InitialHealth = Entity::kFullHealth;
    DamageResistance m_DamageResistance;
    engine::Ref<engine::SceneObject> m_DestroyedVersion;
    std::vector<DebrisFragment> m_DebrisFragments;
    bool m_ApplyDefaultDebrisForce = false;
    float m_CustomDebrisForceMult = 1;

    float m_CurrentHealth = Entity::kFullHealth;
    bool m_Destroyed = false;
};

/// A destructible object that leaves pickups behind.
class LootContainer : public DestructibleObject {
public:
    static void Describe(engine::Type<LootContainer>& type);

    void DestroyObject(const DamageInfo& damage) override;
    void SpawnLoot();

private:
    std::vector<Items::ItemGenerator> m_PossibleLoot;
    int m_LootSpawnAmount = 1;
    engine::Vec3 m_LootSpawnOffset;  ///< Local.
};

}  // namespace Vantor
