/*
 * Frame runs the wheel: FollowKey asks the ItemWheel activity to start or stop, and the activity's
 * tryers, TryOpen and TryClose, show or hide the panel. While the panel is visible, mouse movement
 * steers a stored direction whose angle picks the highlighted slot. Closing writes that slot to
 * the holster's SelectedSlot. The highlighted and the selected index are kept apart, since
 * pointing at a slot does not yet take it.
 */
#include "player/hud/item_wheel.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/items/game_manager.h"
#include "player/items/inventory.h"

namespace Vantor::UserInterface {

using enum UI_WheelSlot::SelectionGraphicState;

void UI_WheelSlot::Describe(engine::Type<UI_WheelSlot>& type) {
    type.Base<UI_ItemSlotInterface>()
        .Field<&UI_WheelSlot::m_AngleCoverage>("m_AngleCoverage")
        .Field<&UI_WheelSlot::m_SelectionGraphic>("m_SelectionGraphic")
        .Required()
        .Field<&UI_WheelSlot::m_SelectionGraphicColor>("m_SelectionGraphicColor")
        .Field<&UI_WheelSlot::m_SelectionGraphicSelectedColor>("m_SelectionGraphicSelectedColor")
        .Field<&UI_WheelSlot::m_SelectionGraphicHighlightedColor>("m_SelectionGraphicHighlightedColor")
        .Field<&UI_WheelSlot::m_HighlightAudio>("m_HighlightAudio");
}

void UI_WheelSlot::Select() {
    UI_ItemSlotInterface::Select();
    // Slots are also selected while the wheel is closed, when the holster's selection changes;
    // those selections make no sound.
    if (UIManager()->ItemWheel.Active()) m_HighlightAudio.Play2D();
}

void UI_WheelSlot::SetSlotHighlights(SelectionGraphicState state) {
    // The resting colour depends on whether the slot is selected now, so Select or Deselect has to
    // come before this call.
    const engine::Color resting = IsSelected() ? m_SelectionGraphicSelectedColor : m_SelectionGraphicColor;
    m_SelectionGraphic->SetColor(state == Highlighted ? m_SelectionGraphicHighlightedColor : resting);
}

void UI_ItemWheel::Describe(engine::Type<UI_ItemWheel>& type) {
    type.Field<&UI_ItemWheel::m_HolsterContainerName>("m_HolsterContainerName")
        .Field<&UI_ItemWheel::m_ItemWheelKey>("m_ItemWheelKey")
        .Field<&UI_ItemWheel::m_Panel>("m_Panel")
        .Required()
        .Field<&UI_ItemWheel::m_ToggleCooldown>("m_ToggleCooldown")
        .Field<&UI_ItemWheel::m_Sensitivity>("m_Sensitivity")
        .Field<&UI_ItemWheel::m_Range>("m_Range")
        .Field<&UI_ItemWheel::m_DescriptionText>("m_DescriptionText")
        .Required()
        .Field<&UI_ItemWheel::m_ItemNameText>("m_ItemNameText")
        .Required()
        .Field<&UI_ItemWheel::m_TileSeparator>("m_TileSeparator")
        .Required()
        .Field<&UI_ItemWheel::m_EnableWheelArrow>("m_EnableWheelArrow")
        .Field<&UI_ItemWheel::m_WheelArrow>("m_WheelArrow")
        .Field<&UI_ItemWheel::m_SlowDownTime>("m_SlowDownTime")
        .Field<&UI_ItemWheel::m_SlowDownTimeMultiplier>("m_SlowDownTimeMultiplier")
        .Field<&UI_ItemWheel::m_SlowDownTimeSpeed>("m_SlowDownTimeSpeed")
        .Field<&UI_ItemWheel::m_BackgroundAudioVolume>("m_BackgroundAudioVolume");
}

void UI_ItemWheel::Wake() {
    m_AudioSource = Object().Get<engine::AudioSource>();
    if (m_WheelArrow && !m_EnableWheelArrow) m_WheelArrow->SetActive(false);
}

void UI_ItemWheel::OnAttachment() {
    // An inactive wheel gets no holster container, and Frame then returns at once.
    if (!Object().IsActive()) return;
    m_HolsterContainer = PlayerStorage()->GetContainerWithName(m_HolsterContainerName);
    m_WheelSlots = Object().GetAllInChildren<UI_WheelSlot>();
    // Sectors and holster slots are paired by index up to the smaller count: with 8 sectors and 5
    // holster slots, the last 3 sectors are dropped and can't be pointed at.
    m_WheelSlots.resize(std::min<size_t>(m_WheelSlots.size(), m_HolsterContainer->Count()));
    for (int i = 0; i < std::ssize(m_WheelSlots); ++i) m_WheelSlots[i]->LinkToSlot((*m_HolsterContainer)[i]);

    m_HolsterContainer->SelectedSlot.AddChangeListener(this, &UI_ItemWheel::OnSlotSelected);
    UIManager()->ItemWheel.SetStartTryer(this, &UI_ItemWheel::TryOpen);
    UIManager()->ItemWheel.SetStopTryer(this, &UI_ItemWheel::TryClose);
}

void UI_ItemWheel::Frame() {
    if (!m_HolsterContainer) return;
    FollowKey();

    if (m_Panel->IsVisible()) {
        // The exchange makes this run once, on the first visible frame, and not again until the
        // flag is cleared.
        if (!std::exchange(m_IsVisible, true)) OnAppeared();
        // Pointing at a gap between sectors keeps the last highlight, so closing the wheel still
        // has a slot to take.
        if (const int pointed = SlotUnderCursor(); pointed != kNoSlot && pointed != m_LastHighlightedSlot)
            Highlight(pointed);
    } else if (m_IsVisible && m_SlowDownTime) {
        // Without the slow motion the wheel goes on counting as shown: what its first shown frame
        // does is done on the first opening alone.
        m_IsVisible = false;
        EaseTimeScale(1);
    }
}

void UI_ItemWheel::FollowKey() {
    Activity& wheel = UIManager()->ItemWheel;
    // A refused start or stop is tried again on the next frame, so holding the key through the
    // cooldown opens the wheel as soon as it ends.
    if (engine::Input::IsHeld(m_ItemWheelKey)) {
        if (wheel.Active()) return;
        if (wheel.TryStart()) Player()->ViewLocked.Set(true);
        // Every opening starts from what is held, also when the first shown frame's work is done no more.
        if (m_LastSelectedSlot != kNoSlot) ShowSlotInfo(m_LastSelectedSlot);
    } else if (wheel.TryStop()) {
        // The view stays locked until the close is accepted, not merely until the key is released.
        Player()->ViewLocked.Set(false);
    }
}

bool UI_ItemWheel::TryOpen() {
    if (Player()->Aim.Active() || Player()->Healing.Active() || Player()->Pause.Active()) return false;
    // Opening and closing share one cooldown: a wheel opened at 10 seconds can't close before
    // 10.25 by default.
    if (engine::Time::Now() < m_NextTimeCanToggleWheel) return false;
    SetOpen(true);
    return true;
}

bool UI_ItemWheel::TryClose() {
    if (engine::Time::Now() < m_NextTimeCanToggleWheel) return false;
    SetOpen(false);
    m_HolsterContainer->SelectedSlot.Set(m_LastHighlightedSlot);
    // If SelectedSlot already held this index, setting it is no change, yet OnAppeared may have
    // cleared the wheel's own selection. The direct call restores it, and returns early if the
    // listener has already done the work.
    OnSlotSelected(m_LastHighlightedSlot);
    return true;
}

void UI_ItemWheel::SetOpen(bool open) {
    m_Panel->TryShow(open);
    m_NextTimeCanToggleWheel = engine::Time::Now() + m_ToggleCooldown;
    CaptureCursor(true);
    if (m_AudioSource) m_AudioSource->SetVolume(open ? m_BackgroundAudioVolume : 0);
}

void UI_ItemWheel::OnAppeared() {
    if (m_LastSelectedSlot != kNoSlot) {
        // The text is written first, because ClearSelection resets the index used here. A selected
        // slot that has become empty loses its mark but still reads as unarmed.
        ShowSlotInfo(m_LastSelectedSlot);
        if (!m_WheelSlots[m_LastSelectedSlot]->HasItem()) ClearSelection();
    }
    EaseTimeScale(m_SlowDownTimeMultiplier);
}

int UI_ItemWheel::SlotUnderCursor() {
    // Normalizing keeps the direction of the movement and drops its speed. A frame without
    // movement leaves the stored direction as it was.
    const engine::Vec2 direction =
        engine::Vec2(engine::Input::Axis("Mouse X"), engine::Input::Axis("Mouse Y")).Normalized();
    if (direction != engine::Vec2()) {
        m_DirectionOfSelection =
            Lerp(m_DirectionOfSelection, direction * m_Range, engine::Time::Delta() * m_Sensitivity);
    }
    // Swapping the arguments and negating x measures the angle counter-clockwise from straight up:
    // left gives 90, and right gives -90, which becomes 270. Straight up gives 0 and becomes 360,
    // so the result lies above 0 and up to 360, and the sector at the top must include 360.
    float angle = std::atan2(-m_DirectionOfSelection.x, m_DirectionOfSelection.y) * engine::kDegreesPerRadian;
    if (angle <= 0) angle += 360;
    if (m_EnableWheelArrow) m_WheelArrow->SetLocalEulerAngles({0, 0, angle});

    for (int i = 0; i < std::ssize(m_WheelSlots); ++i) {
        const auto [from, to] = m_WheelSlots[i]->AngleCoverage();
        // Both ends count, so on a shared border the lower index wins: with 0 to 90 and 90 to 180,
        // an angle of 90 picks the first.
        if (angle >= from && angle <= to) return i;
    }
    return kNoSlot;
}

// The index must differ from the last highlighted one, as Frame ensures; otherwise the slot would
// lose its highlight again in the steps for the previous slot.
void UI_ItemWheel::Highlight(int index) {
    m_WheelSlots[index]->SetSlotHighlights(Highlighted);
    m_WheelSlots[index]->Select();

    UI_WheelSlot& previous = *m_WheelSlots[m_LastHighlightedSlot];
    // The slot the player holds stays selected when the pointer leaves it, so Normal gives it the
    // selected colour instead of the plain one.
    if (m_LastHighlightedSlot != m_LastSelectedSlot) previous.Deselect();
    previous.SetSlotHighlights(Normal);

    m_LastHighlightedSlot = index;
    ShowSlotInfo(index);
}

void UI_ItemWheel::OnSlotSelected(int index) {
    // A holster index without a sector is ignored, and the wheel keeps its earlier selection.
    if (index == m_LastSelectedSlot || !Extensions::IndexIsValid(m_WheelSlots, index)) return;
    ClearSelection();
    m_WheelSlots[index]->Select();
    m_WheelSlots[index]->SetSlotHighlights(Highlighted);
    m_LastSelectedSlot = index;
}

void UI_ItemWheel::ClearSelection() {
    if (m_LastSelectedSlot == kNoSlot) return;
    UI_WheelSlot& slot = *m_WheelSlots[std::exchange(m_LastSelectedSlot, kNoSlot)];
    // Deselecting comes first so that the Normal colour is the plain one.
    slot.Deselect();
    slot.SetSlotHighlights(Normal);
}

void UI_ItemWheel::ShowSlotInfo(int index) {
    const Items::ItemPtr item = m_WheelSlots[index]->Item();
    m_ItemNameText->SetText(item ? item->Name() : "Unarmed");
    m_DescriptionText->SetText(item ? item->Info().Description() : "");
    m_TileSeparator->SetActive(item != nullptr);
}

void UI_ItemWheel::EaseTimeScale(float target) {
    if (!m_SlowDownTime) return;
    // An ease still under way is stopped, or opening and closing would pull the time scale in
    // opposite directions.
    StopRoutines();
    Run(EaseTimeScaleTo(target));
}

engine::Routine UI_ItemWheel::EaseTimeScaleTo(float target) {
    // Starting from the current scale lets a new ease take over halfway. With a speed of 0.5,
    // going from 1 to 0.35 passes 0.675 and then 0.5125; the snap to the target once it is close
    // enough is what lets the exact comparison end the loop.
    for (float scale = engine::Time::Scale(); scale != target;) {
        scale = engine::Lerp(scale, target, m_SlowDownTimeSpeed);
        if (engine::Approximately(scale, target)) scale = target;
        engine::Time::SetScale(scale);
        co_await engine::NextFrame();
    }
}

}  // namespace Vantor::UserInterface
