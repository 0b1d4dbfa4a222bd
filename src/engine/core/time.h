#pragma once
#include <cstdint>

namespace engine {

/// The clock that a wait is measured on.
enum class TimeBase {
    Game,              ///< Stretched by slow motion, held at scale 0.
    Real,              ///< Ignores the time scale.
    RealUnlessPaused,  ///< Not stretched by slow motion, but held at scale 0.
};

/// All in seconds, and constant through a frame. Inside a physics step, `Now` and `Delta` are the step's.
namespace Time {

constexpr float kDefaultFixedStep = 0.02f;
constexpr float kLongestFrame = 0.25f;

/// Game time since the application started.
float Now();
float Delta();
float RealNow();
float RealDelta();
float Delta(TimeBase base);
int64_t FrameCount();

float Scale();
/// Holds from the next frame on. Below 0 counts as 0.
void SetScale(float scale);

float FixedStep();
/// With a step of 0 there are no physics steps.
void SetFixedStep(float seconds);
/// How far game time has run into the next physics step, 0 to 1.
float StepFraction();

int TargetFrameRate();
/// 0 or less: as fast as the display goes.
void SetTargetFrameRate(int framesPerSecond);

/// Since 1970.
double UtcSeconds();

}  // namespace Time
}  // namespace engine
