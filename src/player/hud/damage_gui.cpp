/*
 * A change in health drives two image fades. A loss that leaves the player alive flashes the blood
 * image, and a loss with a known hit point starts the indicator. Each fader keeps a handle to its
 * running cycle, and while the indicator's handle runs, Frame turns and places it again from the
 * stored hit point, so it stays right as the player moves or looks around.
 */
#include "player/hud/damage_gui.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "player/control/player_camera.h"

namespace Vantor::UserInterface {

namespace {

// Lerp covers a share of what is left, so it closes in on the target without a sure arrival;
// within this distance the loop ends and the exact alpha is set.
constexpr float kCloseEnough = 0.01f;

}  // namespace

void UI_DamageGUI::ImageFader::Describe(engine::Type<ImageFader>& type) {
    type.Field<&ImageFader::m_Image>("m_Image")
        .Field<&ImageFader::m_MinAlpha>("m_MinAlpha")
        .Field<&ImageFader::m_FadeInSpeed>("m_FadeInSpeed")
        .Field<&ImageFader::m_FadeOutSpeed>("m_FadeOutSpeed")
        .Field<&ImageFader::m_FadeOutPause>("m_FadeOutPause");
}

void UI_DamageGUI::ImageFader::DoFadeCycle(engine::Component& parent, float targetAlpha) {
    if (!m_Image) return engine::LogError("[ImageFader] - The image to fade is not assigned!");
    // Without this, two cycles could write the alpha of one image in the same frames.
    m_FadeHandler.Stop();
    // Damage arrives as a negative share, hence the absolute value: with the default minimum, -0.1
    // fades to 0.4 and -0.7 to 0.7.
    m_FadeHandler = parent.Run(Cycle(engine::Clamp01(std::max(std::abs(targetAlpha), m_MinAlpha))));
}

engine::Routine UI_DamageGUI::ImageFader::Cycle(float alpha) {
    co_await FadeTo(alpha, m_FadeInSpeed);
    if (m_FadeOutPause > 0) co_await engine::Seconds(m_FadeOutPause);
    co_await FadeTo(0, m_FadeOutSpeed);
}

engine::Routine UI_DamageGUI::ImageFader::FadeTo(float alpha, float speed) {
    // The alpha is read back from the image, so a cycle that replaces another goes on from the
    // present alpha. At speed 25, a frame of 0.02 seconds covers half of what is left.
    while (std::abs(m_Image->GetColor().a - alpha) > kCloseEnough) {
        m_Image->SetAlpha(engine::Lerp(m_Image->GetColor().a, alpha, speed * engine::Time::Delta()));
        co_await engine::NextFrame();
    }
    m_Image->SetAlpha(alpha);
}

void UI_DamageGUI::Describe(engine::Type<UI_DamageGUI>& type) {
    type.Field<&UI_DamageGUI::m_BloodScreenFader>("m_BloodScreenFader")
        .Field<&UI_DamageGUI::m_DamageIndicatorFader>("m_DamageIndicatorFader")
        .Field<&UI_DamageGUI::m_DamageIndicatorRT>("m_DamageIndicatorRT")
        .Required()
        .Field<&UI_DamageGUI::m_DamageIndicatorDistance>("m_DamageIndicatorDistance");
}

void UI_DamageGUI::OnPostAttachment() { Player()->ChangeHealth.AddListener(this, &UI_DamageGUI::OnHealthChanged); }

void UI_DamageGUI::OnHealthChanged(const DamageInfo& damage) {
    if (damage.Delta >= 0) return;
    // At zero health the flash is left out, but the indicator below can still start.
    if (Player()->Health.Get() > 0) m_BloodScreenFader.DoFadeCycle(*this, damage.Delta / Entity::kFullHealth);
    // A zero vector stands for a hit without a place; the indicator then keeps its earlier point
    // and fade.
    if (damage.HitPoint == engine::Vec3()) return;
    m_LastHitPoint = damage.HitPoint;
    m_DamageIndicatorFader.DoFadeCycle(*this, 1);
}

void UI_DamageGUI::Frame() {
    if (!m_DamageIndicatorFader.Fading()) return;
    const engine::Vec3 toHit = m_LastHitPoint - Player()->Object().Position();
    // Height is dropped from both directions, so the indicator follows the heading alone.
    const float leftward = -SignedAngle(LookDirection().WithY(0), toHit.WithY(0), engine::Vec3::Up());
    const engine::Quat turn = engine::Quat::Euler(0, 0, leftward);
    m_DamageIndicatorRT->SetLocalRotation(turn);
    // Turning the up vector puts the image on a circle round the centre: an angle of 0 gives (0,
    // 128) at the default distance.
    m_DamageIndicatorRT->SetLocalPosition(turn * engine::Vec3::Up() * static_cast<float>(m_DamageIndicatorDistance));
}

// The drag control never sets the board's look direction, so the camera stands in for it.
engine::Vec3 UI_DamageGUI::LookDirection() const {
    const engine::Vec3 look = Player()->LookDirection.Get();
    const engine::Ref<PlayerCamera> camera = Player()->Camera();
    return look == engine::Vec3() && camera ? camera->WorldCamera()->Object().Forward() : look;
}

}  // namespace Vantor::UserInterface
