/*
 * Dresses, colours, fades and resizes a crosshair made of five images. UpdateInfo applies the look
 * of one info asset and tunes the size spring, which the physics step and the frame then advance
 * and which outside forces push. Fading runs separately, as a routine that changes the alpha of
 * the whole canvas group a little each frame.
 */
#include "player/hud/crosshair.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Vantor::UserInterface {

void UI_CrosshairInfo::SpriteSetup::Describe(engine::Type<SpriteSetup>& type) {
    type.Field<&SpriteSetup::Sprite>("Sprite").Field<&SpriteSetup::Size>("Size");
}

void UI_CrosshairInfo::CrosshairGfxSettings::Describe(engine::Type<CrosshairGfxSettings>& type) {
    type.Field<&CrosshairGfxSettings::NormalColor>("NormalColor")
        .Field<&CrosshairGfxSettings::OnEntityColor>("OnEntityColor")
        .Field<&CrosshairGfxSettings::UnusableColor>("UnusableColor")
        .Field<&CrosshairGfxSettings::ShowWhenAiming>("ShowWhenAiming")
        .Field<&CrosshairGfxSettings::PivotRotation>("PivotRotation")
        .Field<&CrosshairGfxSettings::LeftSprite>("LeftSprite")
        .Field<&CrosshairGfxSettings::RightSprite>("RightSprite")
        .Field<&CrosshairGfxSettings::CenterSprite>("CenterSprite")
        .Field<&CrosshairGfxSettings::TopSprite>("TopSprite")
        .Field<&CrosshairGfxSettings::BottomSprite>("BottomSprite");
}

void UI_CrosshairInfo::CrosshairScaleSettings::Describe(engine::Type<CrosshairScaleSettings>& type) {
    type.Field<&CrosshairScaleSettings::ScaleSpringData>("ScaleSpringData")
        .Field<&CrosshairScaleSettings::ItemUseScaleForce>("ItemUseScaleForce")
        .Field<&CrosshairScaleSettings::ScaleMultiplier>("ScaleMultiplier")
        .Field<&CrosshairScaleSettings::IdleScale>("IdleScale")
        .Field<&CrosshairScaleSettings::CrouchScale>("CrouchScale")
        .Field<&CrosshairScaleSettings::ProneScale>("ProneScale")
        .Field<&CrosshairScaleSettings::WalkScale>("WalkScale")
        .Field<&CrosshairScaleSettings::RunScale>("RunScale")
        .Field<&CrosshairScaleSettings::AirborneMultiplier>("AirborneMultiplier")
        .Field<&CrosshairScaleSettings::AimScaleMultiplier>("AimScaleMultiplier");
}

void UI_CrosshairInfo::Describe(engine::Type<UI_CrosshairInfo>& type) {
    type.Field<&UI_CrosshairInfo::GraphicsInfo>("GraphicsInfo").Field<&UI_CrosshairInfo::ScaleInfo>("ScaleInfo");
}

// The seven references marked as required are dereferenced directly by the methods below.
// m_EmptySprite is optional and only stands in for sprites that a look leaves out.
void UI_Crosshair::Describe(engine::Type<UI_Crosshair>& type) {
    type.Field<&UI_Crosshair::m_CanvasGroup>("m_CanvasGroup")
        .Required()
        .Field<&UI_Crosshair::m_RectTransform>("m_RectTransform")
        .Required()
        .Field<&UI_Crosshair::m_LeftImg>("m_LeftImg")
        .Required()
        .Field<&UI_Crosshair::m_RightImg>("m_RightImg")
        .Required()
        .Field<&UI_Crosshair::m_CenterImg>("m_CenterImg")
        .Required()
        .Field<&UI_Crosshair::m_TopImg>("m_TopImg")
        .Required()
        .Field<&UI_Crosshair::m_BottomImg>("m_BottomImg")
        .Required()
        .Field<&UI_Crosshair::m_SpringLerpSpeed>("m_SpringLerpSpeed")
        .Field<&UI_Crosshair::m_AlphaLerpSpeed>("m_AlphaLerpSpeed")
        .Field<&UI_Crosshair::m_EmptySprite>("m_EmptySprite")
        .Operation<&UI_Crosshair::EnableCrosshair>("EnableCrosshair");
}

void UI_Crosshair::UpdateInfo(const UI_CrosshairInfo& crosshairInfo, int crosshairId) {
    const auto dress = [this](engine::Image& image, const UI_CrosshairInfo::SpriteSetup& setup) {
        // A side without a sprite of its own gets the empty one, so nothing of the previous look
        // remains on it.
        image.SetSprite(setup.Sprite ? setup.Sprite : m_EmptySprite);
        image.SetSliced(true);
        image.GetRectTransform().SetSizeDelta(setup.Size);
    };
    const UI_CrosshairInfo::CrosshairGfxSettings& look = crosshairInfo.GraphicsInfo;
    dress(*m_LeftImg, look.LeftSprite);
    dress(*m_RightImg, look.RightSprite);
    dress(*m_CenterImg, look.CenterSprite);
    dress(*m_TopImg, look.TopSprite);
    dress(*m_BottomImg, look.BottomSprite);

    // Turns the whole rectangle about the z axis: 45 degrees makes an X of a plus.
    m_RectTransform->Object().SetLocalEulerAngles({0, 0, look.PivotRotation});
    // Only the spring's settings change here. The spring itself is kept, and is not built anew for
    // each look.
    SizeSpring().Adjust(crosshairInfo.ScaleInfo.ScaleSpringData);
    // Remembered so that the caller can tell whether a look is already in place and skip the
    // update.
    m_CrosshairID = crosshairId;
}

void UI_Crosshair::EnableCrosshair(bool enable) {
    // The old fade must end first, or two routines would pull the alpha in different directions.
    // The new one starts from the alpha reached so far, so an interrupted fade does not jump.
    m_FadeCanvasRoutine.Stop();
    m_FadeCanvasRoutine = RunTask(FadeTo(enable ? 1 : 0));
}

void UI_Crosshair::ChangeColor(engine::Color color) {
    for (const engine::Ref<engine::Image>& image : {m_LeftImg, m_RightImg, m_CenterImg, m_TopImg, m_BottomImg})
        image->SetColor(color);
}

UI_Spring& UI_Crosshair::SizeSpring() {
    // Whichever comes first, a frame, a physics step, a force or UpdateInfo, builds the spring.
    // The rectangle must have its resting size by then.
    if (!m_Spring) m_Spring.emplace(*m_RectTransform, m_RectTransform->SizeDelta(), m_SpringLerpSpeed);
    return *m_Spring;
}

engine::Routine UI_Crosshair::FadeTo(float alpha) {
    // The exact comparison relies on MoveTowards landing on the target and not passing it. If the
    // alpha is already there, the routine ends without waiting a frame.
    while (m_CanvasGroup->Alpha() != alpha) {
        // Scaled by the frame time, so the speed does not depend on the frame rate. At the default
        // 0.35 a second, a full fade takes about 2.9 seconds.
        m_CanvasGroup->SetAlpha(
            engine::MoveTowards(m_CanvasGroup->Alpha(), alpha, m_AlphaLerpSpeed * engine::Time::Delta()));
        co_await engine::NextFrame();
    }
}

}  // namespace Vantor::UserInterface
