/*
 * Turns pointer events into a slot's state and tint, and lets a group keep one slot selected. The
 * pointer handlers set flags and call RefreshState, which stores the state, fades the graphic to
 * the colour from StateColor and sends StateChanged. Selection is a separate flag that overrides
 * the state's colour. A slot's pointer handlers don't select it: UI_SlotGroup listens to PointerUp
 * and calls Select and Deselect.
 */
#include "player/hud/slot.h"

#include "engine/ui/graphic.h"
#include "player/hud/container_interface.h"

namespace Vantor::UserInterface {

void UI_Slot::Transition::Describe(engine::Type<Transition>& type) {
    type.Field<&Transition::NormalColor>("NormalColor")
        .Field<&Transition::HighlightedColor>("HighlightedColor")
        .Field<&Transition::PressedColor>("PressedColor")
        .Field<&Transition::FadeDuration>("FadeDuration");
}

void UI_Slot::Describe(engine::Type<UI_Slot>& type) {
    type.Field<&UI_Slot::_graphic>("_graphic")
        .Field<&UI_Slot::m_Transition>("m_Transition")
        .Field<&UI_Slot::m_PointerDownAudio>("m_PointerDownAudio")
        .Operation<&UI_Slot::Select>("Select")
        .Operation<&UI_Slot::Deselect>("Deselect");
}

engine::Ref<engine::Graphic> UI_Slot::Graphic() {
    // Found on first use and then kept. While there is none, each call looks again, and callers
    // must test the result.
    if (!_graphic) _graphic = Object().Get<engine::Graphic>();
    return _graphic;
}

engine::Ref<UI_ContainerInterface<UI_Slot>> UI_Slot::BaseParent() const {
    return Object().GetInParents<UI_ContainerInterface<UI_Slot>>();
}

void UI_Slot::OnEnabled() {
    // Set without a fade. The state and flags outlast being disabled, so the slot comes back in
    // the colour they call for.
    if (Graphic()) _graphic->SetTint(StateColor());
}

void UI_Slot::OnDisabled() {
    if (Graphic()) _graphic->SetTint(engine::Color::White());
}

void UI_Slot::Select() {
    m_Selected = true;
    // The state itself stays the same; the refresh is for the colour, which now follows
    // m_Selected.
    RefreshState(m_State);
}

void UI_Slot::Deselect() {
    m_Selected = false;
    // Hovering is tracked apart from the state, so a slot deselected under the pointer stays
    // highlighted.
    RefreshState(m_PointerHovering ? State::Highlighted : State::Normal);
}

void UI_Slot::OnPointerEnter(const engine::PointerEvent&) {
    m_PointerHovering = true;
    // While the button is held, neither leaving nor coming back changes the state: it stays
    // Pressed until the release.
    if (!m_Pressed) RefreshState(State::Highlighted);
}

void UI_Slot::OnPointerExit(const engine::PointerEvent&) {
    m_PointerHovering = false;
    RefreshState(m_Pressed ? State::Pressed : State::Normal);
}

void UI_Slot::OnPointerDown(const engine::PointerEvent& event) {
    // Other buttons don't press the slot, but they still play the sound and reach the listeners.
    if (event.button == engine::Key::MouseLeft) {
        m_Pressed = true;
        RefreshState(State::Pressed);
    }
    m_PointerDownAudio.Play2D();
    PointerDown.Send(*this, event);
}

void UI_Slot::OnPointerUp(const engine::PointerEvent& event) {
    m_Pressed = false;
    // The object that the event hit decides here, so a press that ends away from the slot leaves
    // it Normal.
    RefreshState(event.hit && event.hit->Get<UI_Slot>() == this ? State::Highlighted : State::Normal);
    PointerUp.Send(*this, event);
}

engine::Color UI_Slot::StateColor() const {
    // Selection comes first: a selected slot shows the highlighted colour even while pressed.
    if (m_Selected || m_State == State::Highlighted) return m_Transition.HighlightedColor;
    return m_State == State::Pressed ? m_Transition.PressedColor : m_Transition.NormalColor;
}

void UI_Slot::RefreshState(State state) {
    // Must come before the fade, because StateColor reads m_State.
    m_State = state;
    if (Graphic()) _graphic->CrossFadeTint(StateColor(), m_Transition.FadeDuration);
    StateChanged.Send(state);
}

void UI_SlotGroup::Describe(engine::Type<UI_SlotGroup>& type) {
    type.Field<&UI_SlotGroup::m_FindChildrenAtStart>("m_FindChildrenAtStart")
        .Field<&UI_SlotGroup::m_SelectFirstChildAtStart>("m_SelectFirstChildAtStart")
        .Field<&UI_SlotGroup::m_SelectionFrame>("m_SelectionFrame");
}

void UI_SlotGroup::Start() {
    // With the search turned off, the slots have to come through SetSlots, and none is selected at
    // the start.
    if (!m_FindChildrenAtStart) return;
    SetSlots(Object().GetAllInChildren<UI_Slot>());
    if (m_SelectFirstChildAtStart && !m_Slots.empty()) SelectSlot(*m_Slots.front());
}

void UI_SlotGroup::SetSlots(std::vector<engine::Ref<UI_Slot>> slots) {
    for (const engine::Ref<UI_Slot>& slot : m_Slots) {
        // A slot may have been destroyed since. One that is also in the new list would report each
        // release twice if it kept its old listener.
        if (slot) slot->PointerUp.RemoveListener(this, &UI_SlotGroup::OnSlotPointerUp);
    }
    // The selection doesn't carry over, even to a list with the same slot, and SlotSelected isn't
    // sent.
    if (m_SelectedSlot) std::exchange(m_SelectedSlot, nullptr)->Deselect();

    m_Slots = std::move(slots);
    for (const engine::Ref<UI_Slot>& slot : m_Slots) slot->PointerUp.AddListener(this, &UI_SlotGroup::OnSlotPointerUp);
}

void UI_SlotGroup::SelectSlot(UI_Slot& slot) {
    // Choosing the selected slot again runs through Deselect and Select and sends SlotSelected
    // once more.
    if (m_SelectedSlot) m_SelectedSlot->Deselect();
    m_SelectedSlot = slot;
    slot.Select();
    if (m_SelectionFrame) {
        m_SelectionFrame->SetActive(true);
        // The one frame moves from slot to slot as a child, and is then put back at its anchor.
        m_SelectionFrame->SetParent(slot.Object(), engine::Keep::LocalPose);
        engine::RectTransform::Of(*m_SelectionFrame).SetAnchoredPosition({});
    }
    SlotSelected.Send(slot);
}

}  // namespace Vantor::UserInterface
