/*
 * Links animation clips and gameplay by name. AnimatorEvents raises the events listed under a
 * name, AnimationTrigger deals a fixed blow to the player, and FastAnimation raises a state's
 * events and then starts that state.
 */
#include "level/ai/animation_events.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "player/control/player_body.h"

using namespace engine;

namespace {
constexpr int kBlowDamage = 15;
constexpr float kFastFade = 0.1f;
}  // namespace

void AnimatorEvents::EventInvoker::Describe(Type<EventInvoker>& type) {
    type.Field<&EventInvoker::eventName>("eventName").Field<&EventInvoker::action>("action");
}

void AnimatorEvents::Describe(Type<AnimatorEvents>& type) {
    type.Field<&AnimatorEvents::_invokers>("_invokers").Operation<&AnimatorEvents::Invoke>("Invoke");
}

void AnimatorEvents::Invoke(const std::string& title) {
    for (const EventInvoker& invoker : _invokers) {
        // The search goes on after a match, so every entry with this name is raised, in list
        // order; an unknown name does nothing.
        if (invoker.eventName == title) invoker.action.Raise();
    }
}

void AnimationTrigger::Describe(Type<AnimationTrigger>& type) { type.Operation<&AnimationTrigger::Attack>("Attack"); }

// Looked up once, so Attack does nothing if no player was found at this moment.
void AnimationTrigger::Start() { playerBody = FindInScene<PlayerBody>(); }

void AnimationTrigger::Attack() {
    if (playerBody) playerBody->GetDamage(kBlowDamage);
}

void FastAnimation::DoneAnimationEvent::Describe(Type<DoneAnimationEvent>& type) {
    type.Field<&DoneAnimationEvent::animationTitle>("animationTitle").Field<&DoneAnimationEvent::action>("action");
}

void FastAnimation::Describe(Type<FastAnimation>& type) {
    type.Field<&FastAnimation::_animator>("_animator")
        .Required()
        .Field<&FastAnimation::_events>("_events")
        .Operation<&FastAnimation::Play>("Play");
}

void FastAnimation::Play(const std::string& title) {
    for (const DoneAnimationEvent& event : _events) {
        // Raised before the animator is told to change, so listeners run when the new state has
        // only been requested.
        if (event.animationTitle == title) event.action.Raise();
    }
    // Leaving "Salute" is a hard cut; any other state blends over into the new one.
    if (_animator->CurrentStateName() == "Salute") {
        _animator->Play(title);
    } else {
        _animator->CrossFade(title, kFastFade);
    }
}
