/*
 * Turns digit keys, the wheel, new arrivals and respawns into one selected holster slot, and
 * equips what lies in it. After the start, input only writes the container's `SelectedSlot`; its
 * change listener, `TrySelectSlot`, does the equipping and keeps the indices in step. Listeners
 * are attached one frame after the start, once the starting kit is there. Digits and wheel share
 * `m_NextTimeCanSelect`, so a step by one also holds back the other.
 */
#include "player/equipment/equipment_selection.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "player/items/inventory.h"

namespace Vantor::Equipment {

namespace Time = engine::Time;

namespace {
constexpr float kSecondsOfStartingKit = 0.3f;
}

void EquipmentSelection::Describe(engine::Type<EquipmentSelection>& type) {
    type.Field<&EquipmentSelection::m_HolsterContainerName>("m_HolsterContainerName")
        .Field<&EquipmentSelection::m_FirstSelected>("m_FirstSelected")
        .Field<&EquipmentSelection::m_EnableScrolling>("m_EnableScrolling")
        .Field<&EquipmentSelection::m_InvertScrollDirection>("m_InvertScrollDirection")
        .Field<&EquipmentSelection::m_ScrollThreshold>("m_ScrollThreshold")
        .Field<&EquipmentSelection::m_ScrollPause>("m_ScrollPause")
        .Field<&EquipmentSelection::m_ScrollThroughEmptySlots>("m_ScrollThroughEmptySlots")
        .Field<&EquipmentSelection::m_SelectByDigits>("m_SelectByDigits")
        .Field<&EquipmentSelection::m_SelectThreshold>("m_SelectThreshold")
        .Operation<&EquipmentSelection::TrySelectSlot>("TrySelectSlot");
}

// Looks the container up on first use and keeps it. A lookup that finds nothing is tried again at
// the next call.
engine::Ref<Items::ItemContainer> EquipmentSelection::HolsterContainer() const {
    if (!m_HolsterContainer) m_HolsterContainer = Player()->Inventory()->GetContainerWithName(m_HolsterContainerName);
    return m_HolsterContainer;
}

engine::Routine EquipmentSelection::BeginSelecting() {
    co_await engine::NextFrame();  // The starting kit is handed out when the entity starts.

    Player()->DropItem.AddListener(this, &EquipmentSelection::OnPlayerDropItem);
    Player()->Respawn.AddListener(this, &EquipmentSelection::OnPlayerRespawn);
    // Until this time `OnHolsterContainerUpdate` ignores arrivals, so the starting kit can't pull
    // the selection away from the first slot.
    m_CanSelectTime = Time::Now() + kSecondsOfStartingKit;

    const auto holster = HolsterContainer();
    if (!holster) {
        Player()->EquipItem.Try(nullptr, false);
        co_return;
    }

    // The menus may have made their choice already.
    const int first = m_HasSelected ? m_CurrentSelectionIndex : m_FirstSelected - 1;
    engine::Log("Holster has {} slots; equipping slot {}", holster->Count(), first);
    holster->SelectedSlot.AddChangeListener(this, &EquipmentSelection::TrySelectSlot);
    // The update is forced so that `TrySelectSlot` runs even if the container already has this
    // slot selected. With `m_FirstSelected` at 1 and no earlier choice, the index is 0.
    holster->SelectedSlot.SetAndForceUpdate(first);
    for (Items::ItemSlot& slot : *holster)
        slot.Changed.AddListener(this, &EquipmentSelection::OnHolsterContainerUpdate);
}

void EquipmentSelection::TrySelectSlot(int index) {
    Items::ItemContainer& holster = *HolsterContainer();
    holster.SelectedSlot.Set(index);  // Keys, the wheel and the hotbar carry on from here.
    // Tells `BeginSelecting` to keep this choice if it was made before that routine resumed.
    m_HasSelected = true;
    m_CurrentSelectionIndex = index;
    // The cursor is read back from the container instead of taken from `index`, so the wheel goes
    // on from the slot that is really selected.
    m_CurrentScrollIndex = holster.SelectedSlot.Get();
    Player()->EquipItem.Try(holster[m_CurrentScrollIndex].Item(), false);
}

void EquipmentSelection::OnPlayerDropItem() { Player()->EquipItem.Try(nullptr, true); }

void EquipmentSelection::OnHolsterContainerUpdate(Items::ItemSlot& slot, Items::SlotChangeType change) {
    if (change == Items::SlotChangeType::PropertyChanged) return;  // A magazine that changes is no arrival.
    if (Time::Now() <= m_CanSelectTime || !slot.HasItem()) return;
    // Forced, because the item may land in the slot that is already selected, which then has to be
    // equipped anew.
    m_HolsterContainer->SelectedSlot.SetAndForceUpdate(m_HolsterContainer->GetPositionOfItem(slot.Item()));
}

void EquipmentSelection::Frame() {
    // The helpers below use `m_HolsterContainer` without a check and rely on this one.
    if (!m_HolsterContainer || Player()->Healing.Active()) return;
    if (m_SelectByDigits) SelectByDigits();
    if (m_EnableScrolling && !Player()->Pause.Active()) SelectByScrolling();
}

void EquipmentSelection::SelectByDigits() {
    if (!engine::Input::WasAnyKeyPressed() || Time::Now() <= m_NextTimeCanSelect) return;
    m_NextTimeCanSelect = Time::Now() + m_SelectThreshold;

    const std::string& text = engine::Input::TypedText();
    const char* const end = text.data() + text.size();
    int number = 0;
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    // Only text that is a number from end to end counts. "3" selects index 2, and "0" is raised to
    // 1 and so selects index 0 like "1".
    if (error == std::errc() && rest == end) m_HolsterContainer->SelectedSlot.Set(std::max(number, 1) - 1);
}

void EquipmentSelection::SelectByScrolling() {
    const float amount = Player()->ScrollValue.Get() * (m_InvertScrollDirection ? 1.0f : -1.0f);
    // The clamp makes the sum land exactly on the threshold, which the comparison below needs.
    // With a threshold of 0.3, two scrolls of 0.2 give 0.2 and then 0.3 rather than 0.4, and the
    // second one steps.
    m_CurScrollValue = engine::Clamp(m_CurScrollValue + amount, -m_ScrollThreshold, m_ScrollThreshold);
    if (m_CurScrollValue != m_ScrollThreshold * engine::Sign(amount) || Time::Now() <= m_NextTimeCanSelect) return;

    m_CurScrollValue = 0;
    m_NextTimeCanSelect = Time::Now() + m_ScrollPause;
    StepCursor(amount >= 0 ? 1 : -1);
}

void EquipmentSelection::StepCursor(int direction) {
    Items::ItemContainer& holster = *m_HolsterContainer;
    for (int tried = 0; tried < holster.Count(); ++tried) {
        // Adding the count keeps the left side of the remainder from going negative: with 4 slots,
        // stepping back from 0 gives (0 - 1 + 4) % 4 = 3. If all slots are empty and skipped, the
        // cursor ends where it began and nothing is selected.
        m_CurrentScrollIndex = (m_CurrentScrollIndex + direction + holster.Count()) % holster.Count();
        if (m_ScrollThroughEmptySlots || holster[m_CurrentScrollIndex].HasItem()) {
            return holster.SelectedSlot.Set(m_CurrentScrollIndex);
        }
    }
}

}  // namespace Vantor::Equipment
