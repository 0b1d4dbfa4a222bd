#pragma once
#include "engine/scene/component.h"
#include "foundation/framework/attempt.h"
#include "foundation/framework/damage_info.h"
#include "foundation/framework/message.h"
#include "foundation/framework/value.h"

namespace Vantor {

class Inventory;

/// The root of a character: the board of values, attempts and messages that its components share.
class Entity : public engine::Component {
public:
    static constexpr float kFullHealth = 100;

    static void Describe(engine::Type<Entity>& type);

    Value<float> Health{kFullHealth};
    Attempt<DamageInfo> ChangeHealth;
    Attempt<DamageInfo, engine::Ref<IDamageable>> DealDamage;
    Value<bool> IsGrounded{true};
    Value<engine::Vec3> Velocity;
    Value<engine::Vec3> LookDirection;
    Message<float> FallImpact;  ///< With the speed of the impact.
    Message<> Death;
    Message<> Respawn;

    /// A template only because inventories belong to a layer above: callers see the whole type.
    template <class T = Vantor::Inventory>
    engine::Ref<T> Inventory() const {
        return m_Inventory.As<T>();
    }

    void Start() override;

private:
    engine::Ref<engine::Component> m_Inventory;
};

/// A part of a character, on the entity's object or below it.
class EntityComponent : public engine::Component {
public:
    /// The nearest entity on this object or above it; empty when there is none.
    engine::Ref<Vantor::Entity> Entity() const { return Nearest(m_Entity); }

    /// Called once when the entity starts, even on an inactive object.
    virtual void OnEntityStart() {}

protected:
    /// Fills an empty `cache` with the nearest `T` on this object or above it.
    template <class T>
    engine::Ref<T> Nearest(engine::Ref<T>& cache) const {
        if (!cache) cache = Object().GetInParents<T>();
        return cache;
    }

private:
    mutable engine::Ref<Vantor::Entity> m_Entity;
};

}  // namespace Vantor
