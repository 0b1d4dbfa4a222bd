#pragma once
#include "foundation/framework/entity.h"

namespace Vantor {

/// The approver of its entity's `DealDamage`: it delivers the record.
class EntityDamageDealer : public EntityComponent {
public:
    void Start() override;

    /// Without a `damageable`, the receiver is looked for on the record's hit object.
    virtual bool DealDamage(const DamageInfo& damage, engine::Ref<IDamageable> damageable);
    virtual void DealDamage(IDamageable& damageable, const DamageInfo& damage);
};

/// A world object that deals damage once it is activated.
class DamageDealerObject : public engine::Component {
public:
    static void Describe(engine::Type<DamageDealerObject>& type);

    /// `source` may be empty.
    virtual void ActivateDamage(engine::Ref<Entity> /*source*/) {}
};

}  // namespace Vantor
