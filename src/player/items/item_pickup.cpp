/*
 * Puts an item into the world and hands it to a humanoid who touches it or finishes interacting
 * with it. `Wake` creates the item from its kind's name and sets up the chosen way of taking it.
 * Both ways end in `TryPickUp`, which lets the virtual `GiveTo` place the item and then acts on
 * the outcome: a message, a smaller stack left behind, or the end of the object. `EquipmentPickup`
 * replaces only the placing step, so counting and messages stay shared.
 */
#include "player/items/item_pickup.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "foundation/framework/text_forms.h"
#include "player/control/player.h"
#include "player/hud/message_displayer.h"
#include "player/items/inventory.h"
#include "player/items/item_database.h"

namespace Vantor {

namespace {

constexpr float kSwapHoldSeconds = 0.45f;
constexpr int kMessageLineHeight = 16;
constexpr std::string_view kNamePlaceholder = "{0}";

}  // namespace

void ItemPickup::Describe(engine::Type<ItemPickup>& type) {
    type.Base<InteractiveObject>()
        .Field<&ItemPickup::m_Item>("m_Item")
        .Hint("DatabaseItem")
        .Field<&ItemPickup::m_ItemCount>("m_ItemCount")
        .Field<&ItemPickup::m_TargetContainers>("m_TargetContainers")
        .Field<&ItemPickup::m_PickUpMethod>("m_PickUpMethod")
        .Field<&ItemPickup::m_TriggerRadius>("m_TriggerRadius")
        .Field<&ItemPickup::m_BaseMessageColor>("m_BaseMessageColor")
        .Field<&ItemPickup::m_ItemCountColor>("m_ItemCountColor")
        .Field<&ItemPickup::m_InventoryFullColor>("m_InventoryFullColor");
}

void ItemPickup::Wake() {
    InteractiveObject::Wake();
    // Saved before `SetItem` overwrites the text, since the placeholder is needed each time the
    // text is rebuilt.
    m_InitialInteractionText = InteractionText.Get();

    const Items::ItemInfo* kind = Items::ItemDatabase::GetItemByName(m_Item);
    // A pickup taken by touch offers no interaction, and neither does one whose item name is
    // unknown.
    if (!kind || m_PickUpMethod != PickUpMethod::InteractionBased) SetInteractionEnabled(false);
    if (!kind) return;

    SetItem(std::make_shared<Items::Item>(*kind, m_ItemCount));
    if (m_PickUpMethod == PickUpMethod::TriggerBased) {
        Object().Add<engine::SphereCollider>([this](engine::SphereCollider& sphere) {
            sphere.SetTrigger(true);
            sphere.SetRadius(m_TriggerRadius);
        });
    }
}

void ItemPickup::SetItem(Items::ItemPtr item) {
    m_ItemInstance = std::move(item);
    // With null, the old name and text remain, and `TryPickUp` logs an error instead of giving
    // anything.
    if (!m_ItemInstance) return;
    m_Item = m_ItemInstance->Name();
    ShowInteractionText();
}

// Needs an item instance. It starts from the saved text each time, so it can run again after the
// stack shrinks: "Take {0}" with 3 units of "Rope" becomes "Take ROPE x 3".
void ItemPickup::ShowInteractionText() {
    std::string text = m_InitialInteractionText;
    if (const size_t place = text.find(kNamePlaceholder); place != std::string::npos) {
        text.replace(place, kNamePlaceholder.size(), UpperCase(m_Item));
    }
    if (const int count = m_ItemInstance->CurrentStackSize(); count > 1) text += fmt::format(" x {}", count);
    InteractionText.Set(text);
}

void ItemPickup::OnTriggerEntered(engine::Collider& other) {
    if (m_PickUpMethod != PickUpMethod::TriggerBased) return;
    // A progress of 0 is below the swap threshold, so walking over equipment never swaps it.
    if (const engine::Ref<Humanoid> humanoid = other.Object().Get<Humanoid>()) TryPickUp(*humanoid, 0);
}

void ItemPickup::OnInteractionEnd(Humanoid& humanoid) {
    TryPickUp(humanoid, InteractionProgress.Get());
    InteractiveObject::OnInteractionEnd(humanoid);
}

void ItemPickup::TryPickUp(Humanoid& humanoid, float interactProgress) {
    if (Object().IsEnding()) return;  // Already taken in this frame.
    if (!m_ItemInstance) return engine::LogError("Item Instance is null, can't pick up anything.");

    const int offered = m_ItemInstance->CurrentStackSize();
    // Counted before giving, because `GiveTo` doesn't tell how many units were accepted; the
    // difference afterwards does.
    const int held = humanoid.Inventory()->GetItemCount(m_ItemInstance->Id());
    const Outcome outcome = GiveTo(humanoid, interactProgress);
    if (outcome == Outcome::Refused) {
        return PushMessage(
            fmt::format("<color={}>Inventory Full</color>", ColorUtils::ColorToHex(m_InventoryFullColor)));
    }
    if (outcome == Outcome::Added) {
        // A stack is taken as units, and only as many as there is room for; the rest stays here.
        const bool stackable = m_ItemInstance->Info().IsStackable();
        // If 10 units are offered and the count rises from 4 to 10, 6 were taken. An unstackable
        // item moves as a whole, so the offered count is used.
        const int taken = stackable ? humanoid.Inventory()->GetItemCount(m_ItemInstance->Id()) - held : offered;
        PushMessage(PickedUpMessage(taken));
        // After a partial pickup the object stays with the rest, 4 units in that example, and its
        // text is renewed. A fully taken or swapped item goes on to `Destroy`.
        if (taken > 0 && taken < offered) {
            m_ItemInstance->SetCurrentStackSize(offered - taken);
            return ShowInteractionText();
        }
    }
    Object().Destroy();
}

ItemPickup::Outcome ItemPickup::GiveTo(Humanoid& humanoid, float /*interactProgress*/) {
    return humanoid.Inventory()->AddItem(m_ItemInstance, m_TargetContainers) ? Outcome::Added : Outcome::Refused;
}

std::string ItemPickup::PickedUpMessage(int count) const {
    std::string message =
        fmt::format("Picked up <color={}>{}</color>", ColorUtils::ColorToHex(m_ItemCountColor), m_Item);
    if (m_ItemInstance->Info().IsStackable()) message += fmt::format(" x {}", count);
    return message;
}

void ItemPickup::PushMessage(const std::string& message) const {
    // Without a message displayer the message is dropped and the pickup goes on.
    if (const auto feed = UI_MessageDisplayer::Instance())
        feed->PushMessage(message, m_BaseMessageColor, kMessageLineHeight);
}

// Tries three ways in order: a swap after a long press, the selected slot when nothing is
// equipped, then the ordinary way into the inventory.
ItemPickup::Outcome EquipmentPickup::GiveTo(Humanoid& humanoid, float interactProgress) {
    // The press must last longer than 0.45 seconds. If the swap is refused, the item is still
    // offered in the other ways.
    if (interactProgress > kSwapHoldSeconds && humanoid.SwapItem.Try(ItemInstance())) return Outcome::Swapped;

    const engine::Ref<Items::ItemContainer> container = humanoid.Inventory()->GetContainerWithFlags(TargetContainers());
    if (container && !humanoid.EquippedItem.Get()) {
        // The index operator throws when out of range, but the container's filter clamps each
        // selection to its slots.
        Items::ItemSlot& selected = (*container)[container->SelectedSlot.Get()];
        // An occupied selected slot is left alone, and the item takes the ordinary way below.
        if (!selected.HasItem()) {
            selected.SetItem(ItemInstance());
            return Outcome::Added;
        }
    }
    return ItemPickup::GiveTo(humanoid, interactProgress);
}

}  // namespace Vantor
