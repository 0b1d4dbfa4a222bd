#pragma once
#include "level/ai/animation_controller.h"
#include "level/ai/state_machine.h"
#include "level/ai/target.h"

/// Turns the enemy to its target.
class TargetLookSubState : public SubState, public KeepsTarget, public KeepsTransform {
public:
    static void Describe(engine::Type<TargetLookSubState>& type);

    void Frame() override;

private:
    void Entered() override;

    float _rotationDuration = 0.5f;
    bool _lateUpdate = false;  ///< Keeps following the target.
};

/// Plays one animation on entry and another on exit.
class AnimationSubState : public SubState {
public:
    using AnimationStruct = AnimationChoice;

    static void Describe(engine::Type<AnimationSubState>& type);

private:
    void Entered() override;
    void Exited() override;
    void Play(const AnimationStruct& animation);

    engine::Ref<AnimationController> _animationController;
    AnimationStruct _activatedAnimation;  ///< Played whether or not it is enabled.
    AnimationStruct _deactivatedAnimation;
};
