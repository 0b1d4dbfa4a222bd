/*
 * Fades the splash in, loads the next scene behind it with activation held back, and hands over
 * once the load is ready, the minimum wait is done and AllowContinue has been called. ShowSplash
 * runs as a single routine begun in Start and polls _continueAllowed once a frame, so the
 * permission may arrive before or after the load finishes. The scene is released by the end of the
 * fade-out, not by the routine itself.
 */
#include "foundation/shell/splash_preloader.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/interface_tweens.h"
#include "foundation/shell/activation_timer.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/screen_debugger.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kShortestShowing = 1;  // A quicker load is followed by this wait, so that the title can be read.
constexpr float kSecondsBeforeFadeOut = 0.1f;
}  // namespace

void SplashPreloader::Describe(engine::Type<SplashPreloader>& type) {
    type.Field<&SplashPreloader::_canvasGroup>("_canvasGroup")
        .Required()
        .Field<&SplashPreloader::_levelManagement>("_levelManagement")
        .Operation<&SplashPreloader::AllowContinue>("AllowContinue");
}

engine::Routine SplashPreloader::ShowSplash() {
    const int nextScene = _levelManagement ? _levelManagement->GetCurrentScene() : engine::Scenes::ActiveIndex() + 1;
    ScreenDebugger::Log("SplashPreloader", fmt::format("NextSceneIndex {0}", nextScene));

    FadeTo(1);
    co_await engine::RealSeconds(kFadeSeconds);

    // The engine logs a load that fails, and empties the reference: the splash then stays.
    const engine::Ref<engine::SceneLoad> load = engine::Scenes::LoadInBackground(nextScene);
    if (load) load->AllowActivation(false);
    float loadingSeconds = 0;
    while (load && load->Progress() < engine::SceneLoad::kReady) {
        loadingSeconds += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    if (!load) co_return;

    // The wait is added whole, not topped up: a load of 0.4 seconds is followed by 1 more second,
    // one of 1.2 seconds by none.
    if (loadingSeconds <= kShortestShowing) co_await engine::RealSeconds(kShortestShowing);
    while (!_continueAllowed) co_await engine::NextFrame();
    co_await engine::RealSeconds(kSecondsBeforeFadeOut);

    // The lambda keeps its own copy of the reference, because the routine and its locals are
    // finished before the fade is.
    FadeTo(0).OnComplete([load] {
        ActivationTimer::Start();
        load->AllowActivation(true);
    });
}

engine::Tween SplashPreloader::FadeTo(float alpha) {
    return TweenFade(*this, _canvasGroup, alpha, kFadeSeconds).SetEase(engine::Ease::InOutSine);
}
