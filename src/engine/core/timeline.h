#pragma once
#include "engine/core/time.h"

namespace engine {

/// The state behind `Time`. Only the application moves it.
struct Timeline {
    static Timeline& Current();

    void BeginFrame(double elapsed);
    /// Enters the next physics step of this frame; false when none is left.
    bool NextPhysicsStep();

    double now = 0;
    double realNow = 0;
    double utc = 0;
    double unsimulated = 0;  ///< Game time that physics has yet to cover.
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedStep = Time::kDefaultFixedStep;
    float stepUnderWay = 0;  ///< 0 outside a physics step.
    int stepsThisFrame = 0;
    int targetFrameRate = 60;
    int64_t frame = 0;
};

}  // namespace engine
