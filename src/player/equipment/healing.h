#pragma once
#include "player/equipment/equipment_item.h"

namespace Vantor::Items {
class ItemContainer;
}

namespace Vantor::Equipment {

class HealingItemInfo : public EquipmentItemInfo {
public:
    struct HealingSettingsInfo {
        static void Describe(engine::Type<HealingSettingsInfo>& type);

        float HealTime = 2;
        float UpdateHealthDelay = 1;  ///< Seconds that a heal takes; a faster animation only gives the health earlier.
        engine::Vec2 HealAmount{40, 50};  ///< The least and the most.
        float HealAnimSpeed = 1;
        std::vector<DelayedSound> HealingAudio;
        std::vector<DelayedCameraForce> HealingCameraForces;
    };

    static void Describe(engine::Type<HealingItemInfo>& type);

    HealingSettingsInfo HealingSettings;
};

/// Heals the player as soon as it is equipped, then ends the player's `Healing`.
class HealingItem : public EquipmentItem {
public:
    void OnDisabled() override;

    void Equip(const Items::ItemPtr& item) override;
    void Unequip() override { Events().OnEquipped.Raise(false); }

private:
    engine::Routine Heal();
    void FinishHealing();

    bool m_IsHealing = false;
};

/// Answers the player's `Healing`: takes out a healing item, and afterwards uses it up and goes
/// back to what was held before.
class HealsManager : public PlayerComponent {
public:
    static void Describe(engine::Type<HealsManager>& type);

    void Start() override;

    /// The first item of the heals container; null when there is none.
    Items::ItemPtr TryGetHealingItem() const;

private:
    bool TryStart_Healing();
    void OnStop_Healing();
    void OnEquippedItemChanged(const Items::ItemPtr& item);

    std::string m_HealsContainerName = "Backpack";
    bool m_HealWhileRunning = false;
    bool m_HealWithMaxHealth = false;

    engine::Ref<Items::ItemContainer> m_HealsContainer;
    Items::ItemPtr m_ItemInUse;
};

}  // namespace Vantor::Equipment
