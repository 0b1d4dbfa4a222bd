/*
 * Animates a screen in and out by fading, scaling or moving the object of the component it is
 * given. Each transition holds only settings and looks up what it changes from the target on each
 * call, so one asset can serve several screens. The timed forms hand over to a tween that reports
 * its end through onComplete; the instant forms write the same end values at once. Navigation runs
 * them, and relies on the callbacks when it plays them one after another.
 */
#include "meta/ui-kit/screen_transitions.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/rect_transform.h"

namespace Navigation_Flow::Scripts::Transitions {
namespace {

engine::CanvasGroup& GroupOf(engine::Component& target) { return engine::CanvasGroup::Of(target.Object()); }
engine::RectTransform& RectOf(engine::Component& target) { return engine::RectTransform::Of(target.Object()); }

}  // namespace

void Transition::Describe(engine::Type<Transition>& type) {
    type.Field<&Transition::TransitionInDuration>("TransitionInDuration")
        .Field<&Transition::_transitionInEase>("_transitionInEase")
        .Field<&Transition::TransitionOutDuration>("TransitionOutDuration")
        .Field<&Transition::_transitionOutEase>("_transitionOutEase");
}

void FadeTransition::DoTransitionIn(engine::Component& target, Callback onComplete) {
    // From its first frame, so that a tap meant for the screen it covers can't act there as well.
    GroupOf(target).SetBlocksRaycasts(true);
    GroupOf(target).SetInteractable(false);
    // The callback holds the target by reference, so the target has to be alive when the fade
    // ends.
    engine::TweenFade(target, GroupOf(target), 1, TransitionInDuration)
        .SetEase(_transitionInEase)
        .OnComplete([&target, onComplete] {
            // Set again because a fade-out begun during this fade turns it off.
            GroupOf(target).SetBlocksRaycasts(true);
            GroupOf(target).SetInteractable(true);
            // Empty when Navigation runs its transitions together, so it is tested before the
            // call.
            if (onComplete) onComplete();
        });
}

void FadeTransition::DoTransitionOut(engine::Component& target, Callback onComplete) {
    // Off from the start, so that taps reach what lies beneath while this screen fades.
    GroupOf(target).SetBlocksRaycasts(false);
    engine::TweenFade(target, GroupOf(target), 0, TransitionOutDuration)
        .SetEase(_transitionOutEase)
        .OnComplete([&target, onComplete] {
            // A fade-in that has ended meanwhile would leave an invisible screen in the pointer's way.
            GroupOf(target).SetBlocksRaycasts(false);
            if (onComplete) onComplete();
        });
}

void FadeTransition::DoTransitionInInstantly(engine::Component& target) {
    GroupOf(target).SetAlpha(1);
    GroupOf(target).SetBlocksRaycasts(true);
    GroupOf(target).SetInteractable(true);
}

void FadeTransition::DoTransitionOutInstantly(engine::Component& target) {
    GroupOf(target).SetAlpha(0);
    // Interactable stays as it was: with no raycasts the pointer doesn't reach the group, and a
    // fade-in sets it anew.
    GroupOf(target).SetBlocksRaycasts(false);
}

void ScaleTransition::Describe(engine::Type<ScaleTransition>& type) {
    type.Base<Transition>()
        .Field<&ScaleTransition::_transitionInScale>("_transitionInScale")
        .Field<&ScaleTransition::_transitionOutScale>("_transitionOutScale");
}

void ScaleTransition::DoTransitionIn(engine::Component& target, Callback onComplete) {
    // Only the end value is given, so a scale-in doesn't first jump to the out scale; an instant
    // form or an earlier transition sets where it starts.
    engine::TweenScale(target, target.Object(), _transitionInScale, TransitionInDuration)
        .SetEase(_transitionInEase)
        .OnComplete(std::move(onComplete));
}

void ScaleTransition::DoTransitionOut(engine::Component& target, Callback onComplete) {
    engine::TweenScale(target, target.Object(), _transitionOutScale, TransitionOutDuration)
        .SetEase(_transitionOutEase)
        .OnComplete(std::move(onComplete));
}

void ScaleTransition::DoTransitionInInstantly(engine::Component& target) {
    target.Object().SetLocalScale(_transitionInScale);
}

void ScaleTransition::DoTransitionOutInstantly(engine::Component& target) {
    target.Object().SetLocalScale(_transitionOutScale);
}

void TranslateTransition::Describe(engine::Type<TranslateTransition>& type) {
    type.Base<Transition>()
        .Field<&TranslateTransition::_transitionInPosition>("_transitionInPosition")
        .Field<&TranslateTransition::_transitionOutPosition>("_transitionOutPosition");
}

void TranslateTransition::DoTransitionIn(engine::Component& target, Callback onComplete) {
    // Moves the anchored position of the object's RectTransform, so where the value lies on screen
    // depends on that object's anchors.
    engine::TweenAnchoredPosition(target, RectOf(target), _transitionInPosition, TransitionInDuration)
        .SetEase(_transitionInEase)
        .OnComplete(std::move(onComplete));
}

void TranslateTransition::DoTransitionOut(engine::Component& target, Callback onComplete) {
    engine::TweenAnchoredPosition(target, RectOf(target), _transitionOutPosition, TransitionOutDuration)
        .SetEase(_transitionOutEase)
        .OnComplete(std::move(onComplete));
}

void TranslateTransition::DoTransitionInInstantly(engine::Component& target) {
    // Matches the end of the tween, so opening a screen that started open moves nothing.
    RectOf(target).SetAnchoredPosition(_transitionInPosition);
}

void TranslateTransition::DoTransitionOutInstantly(engine::Component& target) {
    RectOf(target).SetAnchoredPosition(_transitionOutPosition);
}

}  // namespace Navigation_Flow::Scripts::Transitions
