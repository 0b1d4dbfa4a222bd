/*
 * Runs a heal from the player's request to the return of the former item.
 * `HealsManager::TryStart_Healing` picks an item and equips it, `HealingItem` then plays its
 * effects and gives the health, and `FinishHealing` stops the player's `Healing`. That stop brings
 * control back to `OnStop_Healing`, which uses up one item and takes out the previous one.
 * Equipping something else midway also stops the heal, but costs no item.
 */
#include "player/equipment/healing.h"

#include "player/control/camera_physics_handler.h"
#include "player/equipment/equipment_handler.h"
#include "player/items/inventory.h"

namespace Vantor::Equipment {

namespace {
constexpr engine::AnimatorName kUse = "Use";
constexpr engine::AnimatorName kUseSpeed = "Use Speed";
}  // namespace

void HealingItemInfo::HealingSettingsInfo::Describe(engine::Type<HealingSettingsInfo>& type) {
    type.Field<&HealingSettingsInfo::HealTime>("HealTime")
        .Field<&HealingSettingsInfo::UpdateHealthDelay>("UpdateHealthDelay")
        .Field<&HealingSettingsInfo::HealAmount>("HealAmount")
        .Field<&HealingSettingsInfo::HealAnimSpeed>("HealAnimSpeed")
        .Field<&HealingSettingsInfo::HealingAudio>("HealingAudio")
        .Field<&HealingSettingsInfo::HealingCameraForces>("HealingCameraForces");
}

void HealingItemInfo::Describe(engine::Type<HealingItemInfo>& type) {
    type.Base<EquipmentItemInfo>().Field<&HealingItemInfo::HealingSettings>("HealingSettings");
}

void HealingItem::Equip(const Items::ItemPtr& item) {
    // A second equip during a heal would start a second `Heal` routine and give the health twice.
    if (m_IsHealing) return;
    m_IsHealing = true;

    AssignArmAnimations();
    EHandler()->Animator_SetFloat(kUseSpeed, InfoAs<HealingItemInfo>().HealingSettings.HealAnimSpeed);
    EHandler()->Animator_SetTrigger(kUse);
    UpdateModel(item);
    Events().OnEquipped.Raise(true);
    Run(Heal());
}

engine::Routine HealingItem::Heal() {
    HealingItemInfo::HealingSettingsInfo& settings = InfoAs<HealingItemInfo>().HealingSettings;
    // With a delay of 1 and a speed of 2, the health comes after 0.5 seconds and the heal ends 0.5
    // seconds later, still 1 second in all.
    const float untilHealed = settings.UpdateHealthDelay / settings.HealAnimSpeed;
    CameraPhysics().PlayDelayedCameraForces(settings.HealingCameraForces);
    EHandler()->PlayDelayedSounds(settings.HealingAudio);

    co_await engine::Seconds(untilHealed);
    Events().OnUse.Raise();
    Player()->ChangeHealth.Try({.Delta = engine::Random().Range(settings.HealAmount.x, settings.HealAmount.y)});

    co_await engine::Seconds(settings.UpdateHealthDelay - untilHealed);
    FinishHealing();
}

void HealingItem::FinishHealing() {
    // Cleared before the stop, because the stop makes the manager equip another item. If that
    // disables this one, `OnDisabled` must not finish the heal again.
    m_IsHealing = false;
    Player()->Healing.ForceStop();
}

void HealingItem::OnDisabled() {
    if (m_IsHealing) FinishHealing();  // Put away halfway: its routine has been stopped.
}

void HealsManager::Describe(engine::Type<HealsManager>& type) {
    type.Field<&HealsManager::m_HealsContainerName>("m_HealsContainerName")
        .Field<&HealsManager::m_HealWhileRunning>("m_HealWhileRunning")
        .Field<&HealsManager::m_HealWithMaxHealth>("m_HealWithMaxHealth");
}

void HealsManager::Start() {
    Player()->Healing.SetStartTryer(this, &HealsManager::TryStart_Healing);
    Player()->Healing.AddStopListener(this, &HealsManager::OnStop_Healing);
    Player()->EquippedItem.AddChangeListener(this, &HealsManager::OnEquippedItemChanged);
    // If no container has that name, `TryGetHealingItem` returns null and each heal is refused.
    m_HealsContainer = Player()->Inventory()->GetContainerWithName(m_HealsContainerName);
}

Items::ItemPtr HealsManager::TryGetHealingItem() const {
    if (!m_HealsContainer) return nullptr;
    for (const Items::ItemSlot& slot : *m_HealsContainer) {
        if (slot.HasItem()) return slot.Item();
    }
    return nullptr;
}

bool HealsManager::TryStart_Healing() {
    Vantor::Player& player = *Player();
    if (player.Healing.Active() || (player.Run.Active() && !m_HealWhileRunning)) return false;
    if (player.Health.Get() >= Entity::kFullHealth && !m_HealWithMaxHealth) return false;
    // Stored before the equip below, because `OnEquippedItemChanged` compares against it and would
    // otherwise stop the heal that is just starting.
    m_ItemInUse = TryGetHealingItem();
    if (!m_ItemInUse) return false;

    player.Reload.ForceStop();
    player.Aim.ForceStop();
    player.EquipItem.Try(m_ItemInUse, false);
    return true;
}

void HealsManager::OnEquippedItemChanged(const Items::ItemPtr& item) {
    // The change to the healing item itself passes; a change to a different item gives the heal
    // up.
    if (item != m_ItemInUse) Player()->Healing.ForceStop();
}

void HealsManager::OnStop_Healing() {
    Vantor::Player& player = *Player();
    // Emptied before the equip at the end, so that the change back no longer finds this item
    // marked as in use.
    const Items::ItemPtr used = std::exchange(m_ItemInUse, nullptr);
    // When something else has been taken out meanwhile, the heal was given up.
    if (!player.EquippedItem.Is(used)) return;

    // Removal goes by name, so one item of that name leaves storage, not necessarily the very one
    // held.
    player.Inventory()->RemoveItemsWithName(used->Name(), 1, Items::ItemContainerFlags::Storage);
    // The healing item is still the current value here, so the previous value is what was held
    // before the heal.
    player.EquipItem.Try(player.EquippedItem.GetPreviousValue(), false);
}

}  // namespace Vantor::Equipment
