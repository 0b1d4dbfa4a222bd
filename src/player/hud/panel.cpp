/*
 * Switches a piece of interface between shown and hidden, with an animator and a canvas group that
 * may each be absent. TryShow is the announced way: it sets a trigger, sends VisibilityChanged and
 * plays sounds. TryEnableDefaultMode is the silent way. Both go through SetShown, which keeps the
 * two flags and the blocking of raycasts in step.
 */
#include "player/hud/panel.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas.h"
#include "foundation/framework/audio_utils.h"

namespace Vantor::UserInterface {

void Panel::Describe(engine::Type<Panel>& type) {
    type.Field<&Panel::m_ShowOnAwake>("m_ShowOnAwake")
        .Field<&Panel::m_CanvasGroup>("m_CanvasGroup")
        .Field<&Panel::m_Animator>("m_Animator")
        .Field<&Panel::m_DefaultSpeed>("m_DefaultSpeed")
        .Field<&Panel::m_ShowSpeed>("m_ShowSpeed")
        .Field<&Panel::m_HideSpeed>("m_HideSpeed")
        .Field<&Panel::m_RefreshSpeed>("m_RefreshSpeed")
        .Field<&Panel::m_ShowSound>("m_ShowSound")
        .Field<&Panel::m_ShowAudio>("m_ShowAudio")
        .Field<&Panel::m_ShowSoundVolume>("m_ShowSoundVolume")
        .Operation<&Panel::TryShow>("TryShow")
        .Operation<&Panel::TryRefresh>("TryRefresh")
        .Operation<&Panel::TryEnableDefaultMode>("TryEnableDefaultMode");
}

void Panel::Wake() {
    if (m_Animator) {
        m_Animator->SetFloat("Default Speed", m_DefaultSpeed);
        m_Animator->SetFloat("Show Speed", m_ShowSpeed);
        m_Animator->SetFloat("Hide Speed", m_HideSpeed);
        m_Animator->SetFloat("Refresh Speed", m_RefreshSpeed);
    }
    if (m_ShowOnAwake) {
        // The panel starts out as not visible, so this passes TryShow's test and listeners and
        // sounds are served as for a later showing.
        TryShow(true);
    } else {
        TryEnableDefaultMode();
    }
}

void Panel::TryShow(bool show) {
    // A repeated request sets no trigger, sends nothing and makes no sound. PauseMenu counts on
    // this when it hides its map panel on each resume.
    if (m_IsVisible == show) return;
    if (m_Animator) m_Animator->SetTrigger(show ? "Show" : "Hide");
    // The state changes before the message goes out, so a listener that asks IsVisible gets the
    // new answer.
    SetShown(show);
    VisibilityChanged.Send(show);

    m_ShowAudio.Play2D();
    if (show && m_ShowSound && AudioUtils::Instance()) AudioUtils::Instance()->Play2D(m_ShowSound, m_ShowSoundVolume);
}

bool Panel::TryRefresh() {
    if (m_Animator) m_Animator->SetTrigger("Refresh");
    return static_cast<bool>(m_Animator);
}

bool Panel::TryEnableDefaultMode() {
    // This names the animator's state directly, where TryShow sets a trigger.
    if (m_Animator) m_Animator->Play("Hide", 0, 1);
    SetShown(false);
    return true;
}

void Panel::SetShown(bool shown) {
    m_IsVisible = m_IsInteractable = shown;
    // Once hidden, the panel must stop catching the pointer, or it would block what lies behind
    // it.
    if (m_CanvasGroup) m_CanvasGroup->SetBlocksRaycasts(shown);
}

}  // namespace Vantor::UserInterface
