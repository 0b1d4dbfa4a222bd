/*
 * Draws health and stamina as bars that follow the player's values. Attach subscribes a bar to its
 * value, Show redraws it on each change, and Animate runs every frame for the effects that go on
 * between changes: the background's colour cycle and the second bar's shrinking.
 */
#include "player/hud/vitals_bars.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace Vantor::UserInterface {

namespace {

// The top of a stat's range, and the divisor that turns percentages into fractions.
constexpr float kFull = 100;
// The cycle restarts just short of 1. At the default speed a frame adds 0.1 / 100 = 0.001, so a
// cycle takes about 990 frames.
constexpr float kEndOfCycle = 0.99f;

}  // namespace

void UI_PlayerVitals::PlayerStatHUD::Describe(engine::Type<PlayerStatHUD>& type) {
    type.Field<&PlayerStatHUD::m_StatBar>("m_StatBar")
        .Field<&PlayerStatHUD::m_StatBarBG>("m_StatBarBG")
        .Field<&PlayerStatHUD::m_StatColorOverTime>("m_StatColorOverTime")
        .Field<&PlayerStatHUD::m_FastChangeBarEnabled>("m_FastChangeBarEnabled")
        .Field<&PlayerStatHUD::m_FastChangeThreshold>("m_FastChangeThreshold")
        .Field<&PlayerStatHUD::m_FastChangeBarStay>("m_FastChangeBarStay")
        .Field<&PlayerStatHUD::m_FastChangeBarSpeed>("m_FastChangeBarSpeed")
        .Field<&PlayerStatHUD::m_FastChangeBar>("m_FastChangeBar")
        .Field<&PlayerStatHUD::m_AnimateStatBarBG>("m_AnimateStatBarBG")
        .Field<&PlayerStatHUD::m_StatBGAnimSpeed>("m_StatBGAnimSpeed")
        .Field<&PlayerStatHUD::m_StatBGColorOverTime>("m_StatBGColorOverTime");
}

void UI_PlayerVitals::PlayerStatHUD::Attach(Value<float>& stat) {
    // Without the main bar nothing is subscribed, so Show can use it untested.
    if (!m_StatBar) return engine::LogWarning("Player Vitals GUI doesn't have all of the stat images assigned");
    stat.AddChangeListener(this, [this, &stat](float value) { Show(stat.GetPreviousValue(), value); });
    // Passing the same value twice makes the loss 0, so the first drawing doesn't set off the
    // second bar.
    Show(stat.Get(), stat.Get());
}

void UI_PlayerVitals::PlayerStatHUD::Show(float previous, float value) {
    m_StatBar->SetFillAmount(value / kFull);
    m_StatBar->SetColor(m_StatColorOverTime.Evaluate(value / kFull));
    // Falling from 80 to 60 loses 20, more than the default 15: the main bar drops to 0.6 while
    // the second stays at 0.8 for a second. Small losses in a row don't add up, as each change is
    // judged alone.
    if (m_FastChangeBarEnabled && m_FastChangeBar && previous - value > m_FastChangeThreshold) {
        m_FastChangeBar->SetFillAmount(previous / kFull);
        m_NextTimeRestoreFastChangeBar = engine::Time::Now() + m_FastChangeBarStay;
    }
}

void UI_PlayerVitals::PlayerStatHUD::Animate() {
    // Both effects rest while the bar is full.
    if (!m_StatBar || m_StatBar->FillAmount() >= 1) return;
    if (m_AnimateStatBarBG && m_StatBarBG) {
        m_CurrentAnimStatus += m_StatBGAnimSpeed / kFull;
        if (m_CurrentAnimStatus > kEndOfCycle) m_CurrentAnimStatus = 0;
        m_StatBarBG->SetColor(m_StatBGColorOverTime.Evaluate(m_CurrentAnimStatus));
    }
    if (m_FastChangeBar && engine::Time::Now() > m_NextTimeRestoreFastChangeBar) {
        const float shrunk = m_FastChangeBar->FillAmount() - m_FastChangeBarSpeed / kFull;
        // At the default speed, shrinking from 0.8 to 0.6 takes about 200 frames. On reaching the
        // main bar it is emptied, not left level with it.
        m_FastChangeBar->SetFillAmount(shrunk > m_StatBar->FillAmount() ? shrunk : 0);
    }
}

void UI_PlayerVitals::Describe(engine::Type<UI_PlayerVitals>& type) {
    type.Field<&UI_PlayerVitals::m_HealthHUD>("m_HealthHUD").Field<&UI_PlayerVitals::m_StaminaHUD>("m_StaminaHUD");
}

void UI_PlayerVitals::OnPostAttachment() {
    m_HealthHUD.Attach(Player()->Health);
    m_StaminaHUD.Attach(Player()->Stamina);
}

void UI_PlayerVitals::Frame() {
    m_HealthHUD.Animate();
    m_StaminaHUD.Animate();
}

}  // namespace Vantor::UserInterface
