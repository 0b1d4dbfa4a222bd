#pragma once
#include <unordered_map>

#include "player/equipment/equipment_item.h"

namespace Vantor::Equipment {

class EquipmentPhysicsHandler;
class FPArmsHandler;

/// The player's equipment hub: owns the first-person items below it, shows one at a time, and
/// gives that one its use rays, its sounds and its animators.
class EquipmentHandler : public PlayerComponent {
public:
    /// Factors on the spread of use rays, by what the player is doing.
    struct UseRaySpread {
        static void Describe(engine::Type<UseRaySpread>& type);

        float For(const Humanoid& humanoid) const;

        float JumpSpreadMod = 1, RunSpreadMod = 1, CrouchSpreadMod = 1, ProneSpreadMod = 1, WalkSpreadMod = 1;
        float AimSpreadMod = 1;  ///< On top of any of the others.
    };

    /// The names of the item properties in which weapons keep their state.
    struct ItemPropertiesDictionary {
        static void Describe(engine::Type<ItemPropertiesDictionary>& type);

        std::string AmmoProperty = "Ammo";
        std::string AmmoTypeProperty = "Ammo Type";
        std::string FireModeProperty = "Fire Mode";
    };

    static void Describe(engine::Type<EquipmentHandler>& type);

    void Wake() override;
    void Frame() override;

    /// Uses in the present streak.
    int ContinuouslyUsedTimes() const { return m_ContinuouslyUsedTimes; }
    engine::Ref<engine::SceneObject> ItemUseTransform() const { return m_ItemUseTransform; }
    const ItemPropertiesDictionary& ItemProperties() const { return m_ItemProperties; }
    engine::Ref<Equipment::FPArmsHandler> FPArmsHandler() const { return m_FPArmsHandler; }
    engine::Ref<EquipmentPhysicsHandler> EPhysicsHandler() const { return m_EquipmentPhysicsHandler; }
    /// The inventory item being shown, or else the one that the player has chosen.
    Items::ItemPtr Item() const { return m_AttachedItem ? m_AttachedItem : Player()->EquippedItem.Get(); }
    void SetItem(Items::ItemPtr item) { m_AttachedItem = std::move(item); }
    /// The item being shown, or else the empty hands.
    engine::Ref<Equipment::EquipmentItem> EquipmentItem() const {
        return ShowsItem() ? m_AttachedEquipmentItem : m_Unarmed;
    }
    bool ShowsItem() const { return static_cast<bool>(m_AttachedEquipmentItem); }

    /// Id 0 is the empty hands.
    engine::Ref<Equipment::EquipmentItem> GetEquipmentItem(int itemId) const;
    bool ContainsEquipmentItem(int itemId) const { return m_EquipmentItems.contains(itemId); }

    /// Null shows the empty hands.
    void EquipItem(Items::ItemPtr item);
    /// Starts putting the item away; it stays shown until the next `EquipItem`.
    void UnequipItem();
    /// Shows nothing, and forgets everything pending.
    void Reset();

    bool TryUse(bool continuously, int useType);
    void EndUseStreak();
    UseRays GenerateItemUseRays(const Humanoid& humanoid, const engine::SceneObject& anchor, int raysAmount,
                                float equipmentSpreadMod);
    /// The player's own, from the use transform.
    UseRays GenerateItemUseRays(int raysAmount = 1, float equipmentSpreadMod = 1);

    bool TryStartAim();
    void OnAimStop();
    bool TryStartReload() { return ShowsItem() && m_AttachedEquipmentItem->TryStartReload(); }
    bool IsDoneReloading() { return !ShowsItem() || m_AttachedEquipmentItem->IsDoneReloading(); }
    void OnReloadStop();
    void OnGroundedChange(bool grounded);
    void SetCharacterMovementSpeed(float multiplier);

    void PlaySound(SoundPlayer& sound, float volume = 1,
                   ItemSelection::Method selection = ItemSelection::Method::RandomExcludeLast);
    /// Heard in 2D, on a source of its own.
    void PlayPersistentAudio(SoundPlayer& sound, float volume = 1,
                             ItemSelection::Method selection = ItemSelection::Method::RandomExcludeLast);
    void PlayPersistentAudio(engine::Ref<engine::AudioClip> clip, float volume);
    /// The sounds belong to an info asset, which outlives their wait.
    void PlayDelayedSound(DelayedSound& sound);
    void PlayDelayedSounds(std::span<DelayedSound> sounds);
    void ClearDelayedSounds() { m_QueuedSounds.clear(); }
    void ClearDelayedCamForces();

    /// These reach both the shown item's animator and that of the arms.
    void Animator_SetTrigger(engine::AnimatorName parameter);
    void Animator_SetBool(engine::AnimatorName parameter, bool value);
    void Animator_SetInteger(engine::AnimatorName parameter, int value);
    void Animator_SetFloat(engine::AnimatorName parameter, float value);

    Message<> OnChangeItem;  ///< Sent after every equip, before the item's own `Equip`.
    Activity UsingItem;      ///< Active through a streak of uses.

private:
    struct QueuedSound {
        DelayedSound* Sound;
        float PlayTime;
    };

    void Adopt(Equipment::EquipmentItem& item);
    void Register(Equipment::EquipmentItem& item);
    void PlayDueSounds();
    template <class Action>
    void ForBothAnimators(Action action);

    engine::Ref<Equipment::FPArmsHandler> m_FPArmsHandler;
    engine::Ref<engine::SceneObject> m_ItemUseTransform;  ///< Use rays start here and go along its forward axis.
    UseRaySpread m_UseRaySpread;
    ItemPropertiesDictionary m_ItemProperties;

    engine::Ref<EquipmentPhysicsHandler> m_EquipmentPhysicsHandler;
    std::unordered_map<int, engine::Ref<Equipment::EquipmentItem>> m_EquipmentItems;  ///< By inventory item id.
    engine::Ref<Equipment::EquipmentItem> m_Unarmed;
    engine::Ref<Equipment::EquipmentItem> m_AttachedEquipmentItem;
    Items::ItemPtr m_AttachedItem;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::AudioSource> m_PersistentAudioSource;
    int m_ContinuouslyUsedTimes = 0;
    float m_NextTimeCanUseItem = -1;
    std::vector<QueuedSound> m_QueuedSounds;
    std::vector<engine::Ray> m_UseRays;  ///< Kept so that a shot allocates nothing.
};

}  // namespace Vantor::Equipment
