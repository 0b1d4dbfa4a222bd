#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}
class PlayerBody;

/// Turns the names that clips call out into events.
class AnimatorEvents : public engine::Component {
public:
    struct EventInvoker {
        static void Describe(engine::Type<EventInvoker>& type);

        std::string eventName;
        engine::Event<> action;
    };

    static void Describe(engine::Type<AnimatorEvents>& type);

    void Invoke(const std::string& title);

private:
    std::vector<EventInvoker> _invokers;
};

/// Lets the blow of an attack clip hurt the player.
class AnimationTrigger : public engine::Component {
public:
    static void Describe(engine::Type<AnimationTrigger>& type);

    void Start() override;
    void Attack();

private:
    engine::Ref<PlayerBody> playerBody;
};

/// Plays animator states by name, with an event for each.
class FastAnimation : public engine::Component {
public:
    struct DoneAnimationEvent {
        static void Describe(engine::Type<DoneAnimationEvent>& type);

        std::string animationTitle;
        engine::Event<> action;
    };

    static void Describe(engine::Type<FastAnimation>& type);

    void Play(const std::string& title);

private:
    engine::Ref<engine::Animator> _animator;
    std::vector<DoneAnimationEvent> _events;
};
