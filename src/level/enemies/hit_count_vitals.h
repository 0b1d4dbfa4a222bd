#pragma once
#include "player/damage/vitals.h"

/// Vitals that count hits instead of weighing them.
class EntityHitCountVitals : public Vantor::GenericVitals {
public:
    static void Describe(engine::Type<EntityHitCountVitals>& type);

    /// Nothing regenerates.
    void Frame() override {}
    bool Try_ChangeHealth(const Vantor::DamageInfo& change) override;

private:
    int _hitCount = 0;
    int _currentHitTaken = 0;
};
