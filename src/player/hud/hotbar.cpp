/*
 * One frame image marks the selection by moving from slot to slot under the container interface.
 * SelectSlot does the move and also sets the time until which the bar stays shown; AfterFrame
 * compares the clock with that time and steps the alpha up or down.
 */
#include "player/hud/hotbar.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/framework/gui_utils.h"
#include "player/hud/container_interface.h"

namespace Vantor::UserInterface {

void UI_Hotbar::Describe(engine::Type<UI_Hotbar>& type) {
    type.Field<&UI_Hotbar::m_ContainerInterface>("m_ContainerInterface")
        .Required()
        .Field<&UI_Hotbar::m_FadeHotbarWhenNotUsed>("m_FadeHotbarWhenNotUsed")
        .Field<&UI_Hotbar::m_CanvasGroup>("m_CanvasGroup")
        .Field<&UI_Hotbar::m_HotbarFadeSpeed>("m_HotbarFadeSpeed")
        .Field<&UI_Hotbar::m_HotbarStayAmount>("m_HotbarStayAmount")
        .Field<&UI_Hotbar::m_FrameColor>("m_FrameColor")
        .Field<&UI_Hotbar::m_FrameSprite>("m_FrameSprite")
        .Field<&UI_Hotbar::m_EnableCustomNumbering>("m_EnableCustomNumbering")
        .Field<&UI_Hotbar::m_CustomNumberingFont>("m_CustomNumberingFont")
        .Field<&UI_Hotbar::m_NumberFontSize>("m_NumberFontSize")
        .Field<&UI_Hotbar::m_NumberAnchor>("m_NumberAnchor")
        .Field<&UI_Hotbar::m_NumberOffset>("m_NumberOffset")
        .Field<&UI_Hotbar::m_NumberColor>("m_NumberColor")
        .Operation<&UI_Hotbar::SelectSlot>("SelectSlot");
}

void UI_Hotbar::Start() {
    Value<int>& selected = m_ContainerInterface->ItemContainer()->SelectedSlot;
    // Later changes of the container's selection arrive here; the present one is applied at the
    // end of Start, once the frame image that SelectSlot uses exists.
    selected.AddChangeListener(this, &UI_Hotbar::SelectSlot);

    m_Frame = GUIUtils::CreateImageUnder("Frame", Object(), {}, {});
    m_Frame->SetSprite(m_FrameSprite);
    m_Frame->SetColor(m_FrameColor);
    if (m_EnableCustomNumbering) NumberSlots();
    SelectSlot(selected.Get());
}

void UI_Hotbar::NumberSlots() {
    // The custom font comes first, then the main one; with neither, the label keeps the font it
    // was created with.
    const engine::Ref<engine::Font> font = m_CustomNumberingFont ? m_CustomNumberingFont : UIManager()->MainFont();
    int number = 0;
    for (const engine::Ref<UI_ItemSlotInterface>& slot : m_ContainerInterface->SlotInterfaces()) {
        engine::Text& label = *GUIUtils::CreateTextUnder("Number", slot->Object(), m_NumberAnchor, m_NumberOffset);
        // Labels count from 1 while slot indexes count from 0, so the slot at index 0 is labelled
        // 1.
        label.SetNumber(++number);
        label.SetColor(m_NumberColor);
        label.SetFontSize(m_NumberFontSize);
        if (font) label.SetFont(font);
    }
}

// The index must be one of the interface's slots, and Start must have created the frame.
void UI_Hotbar::SelectSlot(int slotIndex) {
    engine::SceneObject& slot = m_ContainerInterface->SlotInterfaces().at(slotIndex)->Object();
    m_Frame->Object().SetParent(slot, engine::Keep::LocalPose);
    m_Frame->Object().SetSiblingIndex(0);

    engine::RectTransform& rect = m_Frame->GetRectTransform();
    // Filling anchors without margins make the frame take the size of whichever slot now holds it.
    rect.SetAnchors(engine::Anchors::Fill());
    rect.SetMargins({});
    // Each selection starts the wait again: one made at 10 seconds keeps the bar up until 13 with
    // the default stay.
    m_NextTimeDisableHotbar = engine::Time::Now() + m_HotbarStayAmount;
}

void UI_Hotbar::AfterFrame() {
    // With fading off the canvas group is not touched, so it may be left unassigned.
    if (!m_FadeHotbarWhenNotUsed) return;
    const float target = engine::Time::Now() > m_NextTimeDisableHotbar ? 0 : 1;
    // The step is per frame and not scaled by time: at 0.05 a full fade takes 20 frames, in either
    // direction.
    m_CanvasGroup->SetAlpha(engine::MoveTowards(m_CanvasGroup->Alpha(), target, m_HotbarFadeSpeed));
}

}  // namespace Vantor::UserInterface
