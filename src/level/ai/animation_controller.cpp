/*
 * Maps requests by enum, name or layer to cross-fades on one animator. The overloads of Play fill
 * in default durations and layers until the three-argument one makes the call. Hit reactions run
 * on the third layer and take turns through a stored index.
 */
#include "level/ai/animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"

using namespace engine;

namespace {
constexpr float kWidestTurnWithoutStep = 5;  // Degrees.
}

void AnimationChoice::Describe(Type<AnimationChoice>& type) {
    type.Field<&AnimationChoice::enabled>("enabled")
        .Field<&AnimationChoice::peekType>("peekType")
        .Field<&AnimationChoice::animation>("animation")
        .Field<&AnimationChoice::animationName>("animationName")
        .Field<&AnimationChoice::transition>("transition")
        .Field<&AnimationChoice::layer>("layer");
}

std::string_view AnimationChoice::Name() const {
    // A preset uses the enum member's own name, so renaming a member also changes the animator
    // state it asks for. For a custom one the view points into animationName and is valid only
    // while that string is unchanged.
    return peekType == AnimationPeekType::Custom ? std::string_view(animationName) : EnumName(animation);
}

void AnimationController::Describe(Type<AnimationController>& type) {
    type.Field<&AnimationController::_animator>("_animator")
        .Field<&AnimationController::_defaultTransitionDuration>("_defaultTransitionDuration")
        .Field<&AnimationController::_defaultTransitionDurationSecondLayer>("_defaultTransitionDurationSecondLayer")
        .Field<&AnimationController::_defaultLayer>("_defaultLayer")
        .Field<&AnimationController::_hitAnimations>("_hitAnimations")
        .Operation<&AnimationController::PlayNamed>("Play")
        .Operation<&AnimationController::PlaySecondLayer>("PlaySecondLayer")
        .Operation<&AnimationController::PlayThirdLayer>("PlayThirdLayer")
        .Operation<&AnimationController::PlayHit>("PlayHit")
        .Operation<&AnimationController::ChangeAnimator>("ChangeAnimator");
}

// A random first index means that characters with the same list needn't begin with the same
// reaction.
void AnimationController::Start() { _currentHitAnimation = Random().Index(_hitAnimations.size()); }

void AnimationController::Play(BaseAnimation animation, float duration) {
    Play(EnumName(animation), duration, _defaultLayer);
}

void AnimationController::Play(std::string_view title, float duration, int layer) {
    // The animator must be set by now, from content or through ChangeAnimator.
    _animator->CrossFade(title, duration, layer);
}

void AnimationController::PlayHit() {
    if (_hitAnimations.empty()) return;
    PlayThirdLayer(_hitAnimations[_currentHitAnimation]);
    // Wraps around: with 3 reactions, index 2 is followed by 0.
    _currentHitAnimation = (_currentHitAnimation + 1) % _hitAnimations.size();
}

void AnimationController::PlayTurn(float angle) {
    // The limit itself plays nothing: 5 and -5 are ignored, 6 gives "Turn_Right" and -90 gives
    // "Turn_Left".
    if (std::abs(angle) > kWidestTurnWithoutStep) Play(angle > 0 ? "Turn_Right" : "Turn_Left");
}

void AnimationController::SetFloat(std::string_view name, float value) { _animator->SetFloat(name, value); }
