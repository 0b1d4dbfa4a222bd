/*
 * Sub-states that act through the entry and exit hooks: one turns the enemy's root to its target,
 * the other starts animations. The look sub-state relies on SetTarget and SetTransform having been
 * called, and does nothing while either object is empty.
 */
#include "level/ai/sub_states.h"

#include "level/ai/facing.h"

using namespace engine;

void TargetLookSubState::Describe(Type<TargetLookSubState>& type) {
    type.Base<SubState>()
        .Field<&TargetLookSubState::_rotationDuration>("_rotationDuration")
        .Field<&TargetLookSubState::_lateUpdate>("_lateUpdate");
}

void TargetLookSubState::Entered() {
    if (!Target() || !Transform()) return;
    // The direction is worked out once, here, so a target that moves during the turn is followed
    // only by Frame, with _lateUpdate set.
    Facing::Turn(*this, *Transform(), Facing::Towards(*Transform(), Target()->Position()), _rotationDuration);
}

void TargetLookSubState::Frame() {
    if (_lateUpdate && IsEntered() && Target() && Transform()) Facing::Track(*Transform(), *Target());
}

void AnimationSubState::Describe(Type<AnimationSubState>& type) {
    type.Base<SubState>()
        .Field<&AnimationSubState::_animationController>("_animationController")
        .Field<&AnimationSubState::_activatedAnimation>("_activatedAnimation")
        .Field<&AnimationSubState::_deactivatedAnimation>("_deactivatedAnimation");
}

void AnimationSubState::Entered() {
    if (_animationController && _animationController->IsEnabled()) Play(_activatedAnimation);
}

void AnimationSubState::Exited() {
    // Here the animation's own flag decides; unlike on entry, the controller isn't asked whether
    // it is enabled.
    if (_animationController && _deactivatedAnimation.enabled) Play(_deactivatedAnimation);
}

void AnimationSubState::Play(const AnimationStruct& animation) {
    _animationController->Play(animation.Name(), animation.transition, animation.layer);
}
