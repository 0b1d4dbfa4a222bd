/*
 * Approves or refuses the player's attempts to equip, swap, destroy, use, aim and reload, and
 * passes approved ones to the active handler. Wake hooks the methods to the player, so a swap, for
 * example, goes back through the player to destroy and to equip. A change of item takes two steps:
 * ChangeItem puts the old item away and records the new one in EquippedItem, then Frame calls
 * Equip, which picks the handler and publishes ActiveEquipmentItem. Between the steps the two
 * properties can differ.
 */
#include "player/equipment/player_equipment_controller.h"

#include "engine/render/camera.h"
#include "player/equipment/equipment_handler.h"
#include "player/items/inventory.h"

namespace Vantor::Equipment {

namespace Time = engine::Time;

namespace {
constexpr float kSecondsBeforeAutoReload = 0.35f;  // After the last shot.
}

void PlayerEquipmentController::Describe(engine::Type<PlayerEquipmentController>& type) {
    type.Field<&PlayerEquipmentController::m_FPCamera>("m_FPCamera")
        .Field<&PlayerEquipmentController::m_AimWhileReloading>("m_AimWhileReloading")
        .Field<&PlayerEquipmentController::m_ReloadWhileProne>("m_ReloadWhileProne")
        .Field<&PlayerEquipmentController::m_AutoReloadOnEmpty>("m_AutoReloadOnEmpty")
        .Field<&PlayerEquipmentController::m_EquipmentHandlers>("m_EquipmentHandlers")
        .Operation<&PlayerEquipmentController::TryUseContinuously>("TryUseContinuously")
        .Operation<&PlayerEquipmentController::TryUseNotContinuously>("TryUseNotContinuously");
}

void PlayerEquipmentController::Wake() {
    using Self = PlayerEquipmentController;
    // Set before anything is hooked up, because the callbacks dereference m_ActiveHandler. At
    // least one handler must be listed: at(0) throws std::out_of_range on an empty list.
    m_ActiveHandler = m_EquipmentHandlers.at(0);

    Vantor::Player& player = *Player();
    player.EquipItem.SetTryer(this, &Self::TryChangeItem);
    player.SwapItem.SetTryer(this, &Self::TrySwapItems);
    player.DestroyEquippedItem.SetTryer(this, &Self::TryDestroyHeldItem);
    player.UseItem.SetTryer(this, &Self::TryUse);
    player.ChangeUseMode.SetTryer(this, &Self::TryChangeUseMode);
    player.Aim.SetStartTryer(this, &Self::TryStartAim);
    player.Aim.AddStopListener(this, &Self::OnAimStop);
    player.Reload.SetStartTryer(this, &Self::OnReloadStart);
    player.Reload.AddStopListener(this, &Self::OnReloadStop);
    player.Death.AddListener(this, &Self::OnDeath);
    player.ObjectInProximity.AddChangeListener(this, &Self::OnChanged_ObjectInProximity);
    player.IsGrounded.AddChangeListener(this, &Self::OnGroundedChange);
}

void PlayerEquipmentController::Frame() {
    if (Player()->Reload.Active() && m_ActiveHandler->IsDoneReloading()) Player()->Reload.ForceStop();

    if (m_WaitingToEquip && Time::Now() > m_NextTimeToEquip) {
        m_WaitingToEquip = false;
        // EquippedItem is read only now, so if the choice changed again during the wait, the
        // latest item is the one equipped.
        Equip(Items::ItemPtr(Player()->EquippedItem.Get()));
    }
}

engine::Ref<EquipmentHandler> PlayerEquipmentController::HandlerOf(const Items::ItemPtr& item) const {
    for (const auto& handler : m_EquipmentHandlers) {
        if (item && handler->ContainsEquipmentItem(item->Id())) return handler;
    }
    return nullptr;
}

bool PlayerEquipmentController::TryChangeItem(const Items::ItemPtr& item, bool instantly) {
    // After a death the item is still the chosen one, but no longer in the hands.
    const bool handsAreBusy = m_WaitingToEquip || m_ActiveHandler->ShowsItem();
    if (Player()->EquippedItem.Is(item) && handsAreBusy) return false;
    ChangeItem(item, instantly);
    return true;
}

void PlayerEquipmentController::ChangeItem(const Items::ItemPtr& item, bool instantly) {
    m_WaitingToEquip = true;
    if (const auto held = m_ActiveHandler->EquipmentItem()) {
        m_ActiveHandler->EndUseStreak();
        // The stops come before UnequipItem, so OnAimStop and OnReloadStop find the old item still
        // in the handler.
        Player()->Aim.ForceStop();
        Player()->Reload.ForceStop();
        m_ActiveHandler->UnequipItem();
        // Put away at 10.0 s with a Duration of 0.5, the new item comes on the first frame after
        // 10.5. An instant change leaves the time alone.
        if (!instantly) m_NextTimeToEquip = Time::Now() + held->EInfo()->Unequipping.Duration;
    }
    Player()->EquippedItem.Set(item);
}

void PlayerEquipmentController::Equip(const Items::ItemPtr& item) {
    Player()->Aim.ForceStop();
    Player()->Reload.ForceStop();
    // Aim and reload are stopped above, so their stop callbacks go to the old handler. An item
    // that no handler knows, or null for empty hands, stays with the current one.
    if (const auto handler = HandlerOf(item); handler && handler != m_ActiveHandler) {
        std::exchange(m_ActiveHandler, handler)->Reset();
    }

    m_ActiveHandler->EquipItem(item);
    const auto shown = m_ActiveHandler->EquipmentItem();
    Player()->ActiveEquipmentItem.Set(shown);
    if (m_FPCamera && shown) m_FPCamera->SetFieldOfView(shown->EModel().TargetFOV());
}

bool PlayerEquipmentController::TrySwapItems(const Items::ItemPtr& item) {
    const Items::ItemPtr held = Player()->EquippedItem.Get();
    if (!held || !ContainsEquipmentItem(item)) return false;

    // Looked up while the held item is still in the inventory, since the new item takes over this
    // slot. A failed drop ends the swap before the hands change.
    const auto slot = Player()->Inventory()->GetItemSlot(held);
    if (!slot || !Player()->DropItem.Try(held)) return false;

    Player()->DestroyEquippedItem.Try();
    Player()->EquipItem.Try(item, true);
    slot->SetItem(item);
    return true;
}

bool PlayerEquipmentController::TryDestroyHeldItem() {
    const Items::ItemPtr held = Player()->EquippedItem.Get();
    if (!held) return false;
    Player()->Inventory()->RemoveItem(held);
    Player()->EquipItem.Try(nullptr, true);
    return true;
}

bool PlayerEquipmentController::TryUse(bool continuously, int useIndex) {
    const auto item = m_ActiveHandler->EquipmentItem();
    if (!item) return false;
    const EquipmentItemInfo::GeneralInfo& rules = item->EInfo()->General;
    // Taken before the use, so the shot that empties the item does not start a reload by itself; a
    // later single press does.
    const bool canBeUsed = item->CanBeUsed();

    // Must run before CanUseItem, which refuses any use during a reload. Only a single press with
    // an item ready for use breaks the reload off; a continuous use does not.
    if (!continuously && rules.CanStopReloading && canBeUsed) Player()->Reload.ForceStop();
    if (!CanUseItem(item)) return false;

    const bool used = m_ActiveHandler->TryUse(continuously, useIndex);
    if (used) {
        if (rules.StaminaTakePerUse > 0) {
            Player()->Stamina.Set(std::max(Player()->Stamina.Get() - rules.StaminaTakePerUse, 0.0f));
        }
        m_NextTimeCanAutoReload = Time::Now() + kSecondsBeforeAutoReload;
    }
    // After a successful use at 10.0 s, a single press with an empty item at 10.2 starts nothing,
    // while one after 10.35 starts a reload.
    if (!canBeUsed && m_AutoReloadOnEmpty && !continuously && m_NextTimeCanAutoReload < Time::Now()) {
        Player()->Reload.TryStart();
    }
    return used;
}

bool PlayerEquipmentController::CanUseItem(engine::Ref<EquipmentItem> item) const {
    if (!item) return false;
    const Vantor::Player& player = *Player();
    const EquipmentItemInfo::GeneralInfo& rules = item->EInfo()->General;

    if (!player.IsGrounded.Get() && !rules.UseWhileAirborne) return false;
    if (player.Run.Active() && !rules.UseWhileRunning) return false;
    // Stamina must exceed the cost: a cost of 10 is refused at 10 and allowed at 10.5, leaving
    // 0.5. A cost of 0 skips the check.
    if (rules.StaminaTakePerUse != 0 && rules.StaminaTakePerUse >= player.Stamina.Get()) return false;
    return !player.Reload.Active();
}

bool PlayerEquipmentController::TryChangeUseMode() {
    if (Player()->Reload.Active() || Player()->Run.Active() || !m_ActiveHandler->ShowsItem()) return false;
    return m_ActiveHandler->EquipmentItem()->TryChangeUseMode();
}

bool PlayerEquipmentController::TryStartAim() {
    if (Player()->Run.Active() || Player()->Reload.Active()) return false;
    if (Player()->Aim.Active() && !m_AimWhileReloading) return false;
    return m_ActiveHandler->TryStartAim();
}

void PlayerEquipmentController::OnAimStop() { m_ActiveHandler->OnAimStop(); }

bool PlayerEquipmentController::OnReloadStart() {
    if (Player()->Prone.Active() && !m_ReloadWhileProne) return false;
    if (!m_ActiveHandler->TryStartReload()) return false;
    // Aim ends only after the handler has accepted, so a refused reload leaves the player aiming.
    if (!m_AimWhileReloading) Player()->Aim.ForceStop();
    return true;
}

void PlayerEquipmentController::OnReloadStop() { m_ActiveHandler->OnReloadStop(); }

void PlayerEquipmentController::OnGroundedChange(bool grounded) { m_ActiveHandler->OnGroundedChange(grounded); }

void PlayerEquipmentController::OnChanged_ObjectInProximity(engine::Ref<engine::Collider> collider) {
    if (collider && m_ActiveHandler->ShowsItem()) Player()->Aim.ForceStop();
}

void PlayerEquipmentController::OnDeath() {
    // Drops a pending change, or Frame would still equip the item after the death. EquippedItem
    // keeps its value, which is why TryChangeItem also looks at the hands.
    m_WaitingToEquip = false;
    m_NextTimeCanAutoReload = 0;
    m_NextTimeToEquip = 0;
    Player()->Reload.ForceStop();
    m_ActiveHandler->Reset();
}

}  // namespace Vantor::Equipment
