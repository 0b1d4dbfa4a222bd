#pragma once
#include "engine/scene/component.h"

class EquipableItemData;

/// Makes its level one that is played with the sniper rifle, whatever the player has equipped.
class SniperOnly : public engine::Component {
public:
    static void Describe(engine::Type<SniperOnly>& type);

    void Wake() override;
    void Start() override { Run(HandOverRifle()); }

private:
    engine::Routine HandOverRifle();

    engine::Ref<EquipableItemData> _sniperData;
};
