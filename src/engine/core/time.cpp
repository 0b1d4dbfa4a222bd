/*
 * Keeps the clock of the game in one `Timeline`, which the `Time` functions read. `BeginFrame`
 * comes first in a frame and adds scaled time to `unsimulated`; `NextPhysicsStep` is then called
 * until it returns false, taking one fixed step from it each time.
 */
#include "engine/core/time.h"

#include "engine/core/scalar.h"
#include "engine/core/timeline.h"

namespace engine {
namespace {

/// A tiny step must not hang the frame: what is left after this many is skipped.
constexpr int kMostStepsInFrame = 64;

Timeline timeline;

}  // namespace

Timeline& Timeline::Current() { return timeline; }

void Timeline::BeginFrame(double elapsed) {
    elapsed = Clamp<double>(elapsed, 0, Time::kLongestFrame);
    realDelta = static_cast<float>(elapsed);
    delta = static_cast<float>(elapsed * scale);
    realNow += elapsed;
    now += elapsed * scale;
    unsimulated += elapsed * scale;
    stepsThisFrame = 0;
    ++frame;
}

bool Timeline::NextPhysicsStep() {
    // Cleared first, so that the call returning false also takes `Time::Now` and `Time::Delta`
    // back to frame time.
    stepUnderWay = 0;
    if (fixedStep <= 0 || stepsThisFrame == kMostStepsInFrame) unsimulated = 0;
    if (fixedStep <= 0 || scale <= 0 || unsimulated < fixedStep) return false;
    unsimulated -= fixedStep;
    stepUnderWay = fixedStep;
    ++stepsThisFrame;
    return true;
}

// `unsimulated` has already lost the current step, so this is the time at the step's end: with
// `now` 1.05, 0.05 unsimulated and steps of 0.02, the first step reads 1.02.
float Time::Now() { return static_cast<float>(timeline.now - (timeline.stepUnderWay > 0 ? timeline.unsimulated : 0)); }
float Time::Delta() { return timeline.stepUnderWay > 0 ? timeline.stepUnderWay : timeline.delta; }
float Time::RealNow() { return static_cast<float>(timeline.realNow); }
float Time::RealDelta() { return timeline.realDelta; }

float Time::Delta(TimeBase base) {
    if (base == TimeBase::Game) return Delta();
    return base == TimeBase::RealUnlessPaused && timeline.scale == 0 ? 0 : RealDelta();
}

int64_t Time::FrameCount() { return timeline.frame; }
float Time::Scale() { return timeline.scale; }
// The comparison also turns NaN into 0.
void Time::SetScale(float scale) { timeline.scale = scale > 0 ? scale : 0; }
float Time::FixedStep() { return timeline.fixedStep; }
void Time::SetFixedStep(float seconds) { timeline.fixedStep = seconds > 0 ? seconds : 0; }

float Time::StepFraction() {
    return timeline.fixedStep > 0 ? Clamp01(static_cast<float>(timeline.unsimulated / timeline.fixedStep)) : 1;
}

int Time::TargetFrameRate() { return timeline.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { timeline.targetFrameRate = framesPerSecond; }
double Time::UtcSeconds() { return timeline.utc; }

}  // namespace engine
