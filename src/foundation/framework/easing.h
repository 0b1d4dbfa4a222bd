/*
 * Names the easing curves and keeps the progress of a running ease. Code can call a curve
 * directly, pass its enumerator to Interpolate, or hold an Easer, which stores time, duration and
 * curve and moves on with each Update. EasingOptions carries a curve and a duration as registered
 * fields; an Easer takes the two as separate values.
 */
#pragma once
#include <numbers>

#include "engine/content/type.h"

/// Curves from (0, 0) to (1, 1). Elastic and back ones overshoot on the way; none clamps its argument.
namespace Easings {

// clang-format off
enum class Function {
    // Must stay first with the value 0: the curve table starts at the next enumerator and is
    // indexed by the value less one.
    Linear,
    QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut,
    CubicEaseIn, CubicEaseOut, CubicEaseInOut,
    QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut,
    QuinticEaseIn, QuinticEaseOut, QuinticEaseInOut,
    SineEaseIn, SineEaseOut, SineEaseInOut,
    CircularEaseIn, CircularEaseOut, CircularEaseInOut,
    ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut,
    ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut,
    BackEaseIn, BackEaseOut, BackEaseInOut,
    // A curve added to this list needs its function at the same place in the table, and the last
    // enumerator is the upper bound that Interpolate accepts.
    BounceEaseIn, BounceEaseOut, BounceEaseInOut,
};
// clang-format on

float Interpolate(float p, Function function);
/// Moves `currentTime` (0 to 1) on by one frame, and returns the curve's value there.
float Interpolate(float& currentTime, float duration, float deltaTime, bool reverse, Function function);

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float HALFPI = PI / 2;

float QuadraticEaseIn(float p);
float QuadraticEaseOut(float p);
float QuadraticEaseInOut(float p);
float CubicEaseIn(float p);
float CubicEaseOut(float p);
float CubicEaseInOut(float p);
float QuarticEaseIn(float p);
float QuarticEaseOut(float p);
float QuarticEaseInOut(float p);
float QuinticEaseIn(float p);
float QuinticEaseOut(float p);
float QuinticEaseInOut(float p);
float SineEaseIn(float p);
float SineEaseOut(float p);
float SineEaseInOut(float p);
float CircularEaseIn(float p);
float CircularEaseOut(float p);
float CircularEaseInOut(float p);
float ExponentialEaseIn(float p);
float ExponentialEaseOut(float p);
float ExponentialEaseInOut(float p);
float ElasticEaseIn(float p);
float ElasticEaseOut(float p);
float ElasticEaseInOut(float p);
float BackEaseIn(float p);
float BackEaseOut(float p);
float BackEaseInOut(float p);
float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

}  // namespace Easings

namespace Vantor {

struct EasingOptions {
    static void Describe(engine::Type<EasingOptions>& type);

    Easings::Function Function = Easings::Function::Linear;
    float Duration = 0;  ///< Seconds.
};

/// Eased progress from 0 to 1.
class Easer {
public:
    Easer() = default;
    Easer(Easings::Function function, float duration) : m_Function(function), m_Duration(duration) {}

    float InterpolatedValue() const { return m_InterpolatedValue; }
    Easings::Function Function() const { return m_Function; }
    // Keeps the elapsed time, so a change midway can make the value jump to the new curve at the
    // next Update; until then the old value stands.
    void SetFunction(Easings::Function function) { m_Function = function; }
    void SetDuration(float duration) { m_Duration = duration; }

    void Reset() { m_InterpolatedValue = m_Time = 0; }
    // Once the time reaches 1, further calls return the curve's end value until Reset. With the
    // default duration of 0, the first call gets there.
    float Update(float deltaTime) {
        return m_InterpolatedValue = Easings::Interpolate(m_Time, m_Duration, deltaTime, false, m_Function);
    }

private:
    Easings::Function m_Function = Easings::Function::Linear;
    float m_Duration = 0;
    // Linear progress from 0 to 1, not seconds. It is kept apart from the eased value, from which
    // the next step couldn't go on.
    float m_Time = 0;
    float m_InterpolatedValue = 0;
};

}  // namespace Vantor
