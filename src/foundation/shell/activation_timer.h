#pragma once
#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// A stopwatch from the end of the splash to the moment that the latest scene became playable.
class ActivationTimer {
public:
    static inline engine::Event<> OnFinished;

    static void Start();
    /// `error` is the part of the time, in seconds, that was only a fade.
    static void Finish(float error);
    /// Seconds, to the millisecond.
    static float TotalDuration();
};

class ActivationTimerView : public engine::Component {
public:
    static void Describe(engine::Type<ActivationTimerView>& type);

    void Start() override;

private:
    engine::Ref<engine::Text> _timerText;
};
