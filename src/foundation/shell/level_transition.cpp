/*
 * Covers the screen with one full-screen image and fades it between opaque and clear. The image is
 * created on waking, and `Start` fades it out unless a cover was already requested. Both
 * directions run through `FadeTo`, which pairs a tween with a delayed call, so the events and
 * callbacks hang on the delay and not on the tween's end.
 */
#include "foundation/shell/level_transition.h"

#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "foundation/shell/activation_timer.h"

namespace {
constexpr int kSortingOrder = 99;
constexpr float kSecondsAfterFade = 0.1f;
}  // namespace

void LevelTransition::Events::Describe(engine::Type<Events>& type) {
    type.Field<&Events::onBegin>("onBegin").Field<&Events::onFinish>("onFinish");
}

void LevelTransition::Describe(engine::Type<LevelTransition>& type) {
    type.Field<&LevelTransition::_transitionColor>("_transitionColor")
        .Field<&LevelTransition::_transitionDuration>("_transitionDuration")
        .Field<&LevelTransition::_transitionEase>("_transitionEase")
        .Field<&LevelTransition::_events>("_events");
}

// A cover requested before this runs has already set `_transitionBegan`; fading out here would
// cancel its delayed call, and with it the callback that was waiting for the covered screen.
void LevelTransition::Start() {
    if (!_transitionBegan) EndTransition();
}

void LevelTransition::CreateTransitionComponents() {
    engine::SceneObject& cover = engine::SceneObject::Create("Transition Canvas");
    cover.SetLayer(engine::kInterfaceLayer);
    cover.Add<engine::Canvas>([](engine::Canvas& canvas) { canvas.SetSortingOrder(kSortingOrder); });
    _transitionImage = cover.Add<engine::Image>();
    _transitionImage->SetColor(_transitionColor);
    _transitionImage->SetRaycastTarget(true);
}

void LevelTransition::StartTransition(Callback onTransitionFinished) {
    // The image is tested first, so a call made before it exists doesn't use up the one request. A
    // refused request drops its callback without running it.
    if (!_transitionImage || std::exchange(_transitionBegan, true)) return;
    // The end of a fade-out deactivates the cover, so it has to be active again before it can fade
    // in.
    _transitionImage->Object().SetActive(true);
    StartTransitionCompletion(std::move(onTransitionFinished));
}

void LevelTransition::EndTransition(Callback onTransitionFinished) {
    if (_transitionImage) EndTransitionCompletion(std::move(onTransitionFinished));
}

void LevelTransition::StartTransitionCompletion(Callback onTransitionFinished) {
    FadeTo(1, [this, onTransitionFinished = std::move(onTransitionFinished)] {
        _events.onBegin.Raise();
        if (onTransitionFinished) onTransitionFinished();
    });
}

void LevelTransition::EndTransitionCompletion(Callback onTransitionFinished) {
    FadeTo(0, [this, onTransitionFinished = std::move(onTransitionFinished)] {
        ActivationTimer::Finish(SecondsToSettle());
        // The callback runs while the cover is still active; `onFinish` comes after it is gone.
        if (onTransitionFinished) onTransitionFinished();
        _transitionImage->Object().SetActive(false);
        _events.onFinish.Raise();
    });
}

void LevelTransition::FadeTo(float alpha, Callback then) {
    _fade.Kill();
    // Without this the delayed end of an interrupted fade-out would still fire, and deactivate the
    // cover while it is fading in.
    CancelDelayedCalls();
    _fade = TweenFade(*this, _transitionImage, alpha, _transitionDuration).SetEase(_transitionEase);
    CallLater(SecondsToSettle(), std::move(then));
}

// With the default duration of 0.4 the follow-up runs after 0.5 seconds, a little later than the
// fade's nominal end.
float LevelTransition::SecondsToSettle() const { return _transitionDuration + kSecondsAfterFade; }
