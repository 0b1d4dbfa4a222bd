/*
 * Armour that answers for hits until its durability is spent, then breaks through a virtual step
 * that subclasses extend.
 */
#pragma once
#include "engine/scene/component.h"
#include "foundation/framework/damage_info.h"

namespace engine {
class RigidBody;
}

/// Armour that absorbs a number of hits, however hard.
class Protector : public engine::Component {
public:
    static void Describe(engine::Type<Protector>& type);

    bool IsUnbroken() const { return _durability > 0; }
    void TakeDamage(const Vantor::DamageInfo& hit);
    // An override must call this version in the end, or listeners never hear of the break.
    virtual void WasteDurability() { onDurabilityWasted.Raise(); }

    engine::Event<> onDurabilityWasted;

protected:
    Vantor::DamageInfo _lastDamageInfo;

private:
    // With 3, the third hit breaks it; at zero or less it counts as broken from the start.
    int _durability = 1;
};

/// Armour that flies off when it breaks.
class PhysicsProtector : public Protector {
public:
    static void Describe(engine::Type<PhysicsProtector>& type);

    void Start() override;
    void WasteDurability() override;

private:
    engine::Routine AnnounceNextFrame();

    engine::Ref<engine::RigidBody> _physicsPart;
};
