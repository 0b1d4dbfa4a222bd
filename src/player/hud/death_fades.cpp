/*
 * Death and respawn drive two opposite fades: a canvas group goes to 0 and back to 1, while a
 * covering image goes to 1 and back to 0. In both classes StartFade stops the component's routines
 * before it runs a new one, so the latest event wins and its fade goes on from the alpha reached
 * so far.
 */
#include "player/hud/death_fades.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "player/items/game_manager.h"

namespace Vantor::UserInterface {

namespace {

constexpr float kCloseEnough = 0.001f;

}  // namespace

void UI_PlayerDeath::Describe(engine::Type<UI_PlayerDeath>& type) {
    type.Field<&UI_PlayerDeath::m_CanvasGroup>("m_CanvasGroup")
        .Required()
        .Field<&UI_PlayerDeath::m_FadeSpeed>("m_FadeSpeed");
}

void UI_PlayerDeath::OnPostAttachment() {
    Player()->Death.AddListener(this, [this] { StartFade(0); });
    Player()->Respawn.AddListener(this, [this] { StartFade(1); });
}

void UI_PlayerDeath::StartFade(float alpha) {
    StopRoutines();
    Run(Fade(alpha));
}

engine::Routine UI_PlayerDeath::Fade(float alpha) {
    // The tolerance ends a Lerp that would otherwise only creep towards its target; the line after
    // the loop sets the exact value.
    while (std::abs(m_CanvasGroup->Alpha() - alpha) > kCloseEnough) {
        m_CanvasGroup->SetAlpha(engine::Lerp(m_CanvasGroup->Alpha(), alpha, m_FadeSpeed * engine::Time::Delta()));
        co_await engine::NextFrame();
    }
    m_CanvasGroup->SetAlpha(alpha);
}

void UI_ScreenFader::Describe(engine::Type<UI_ScreenFader>& type) {
    type.Field<&UI_ScreenFader::m_Image>("m_Image")
        .Required()
        .Field<&UI_ScreenFader::m_FadeSpeed>("m_FadeSpeed")
        .Field<&UI_ScreenFader::m_FadePause>("m_FadePause");
}

void UI_ScreenFader::Start() {
    const engine::Ref<GameManager> manager = GameManager::Instance();
    // The scene is searched only when there is no game manager. Without a player the opening fade
    // below still runs.
    if (const engine::Ref<Player> player = manager ? manager->CurrentPlayer() : engine::FindInScene<Player>()) {
        player->Death.AddListener(this, [this] { StartFade(1, 0); });
        player->Respawn.AddListener(this, [this] { StartFade(0, m_FadePause); });
    }
    // The image has to be opaque before the fade starts, since Fade begins from whatever alpha it
    // finds.
    m_Image->SetAlpha(1);
    StartFade(0, m_FadePause);
}

void UI_ScreenFader::StartFade(float alpha, float pause) {
    StopRoutines();
    Run(Fade(alpha, pause));
}

engine::Routine UI_ScreenFader::Fade(float alpha, float pause) {
    co_await engine::Seconds(pause);
    // MoveTowards stops exactly on the target, so the exact comparison can end the loop. The haste
    // grows by 1 a second: at the default speed the rate is 0.3 at first and 0.6 after a second,
    // and a full fade takes about 1.8 seconds.
    for (float haste = 1; m_Image->GetColor().a != alpha; haste += engine::Time::Delta()) {
        m_Image->SetAlpha(
            engine::MoveTowards(m_Image->GetColor().a, alpha, engine::Time::Delta() * m_FadeSpeed * haste));
        co_await engine::NextFrame();
    }
}

}  // namespace Vantor::UserInterface
