#pragma once
#include "engine/content/type.h"

/// Curves from (0, 0) to (1, 1).
namespace Easings {

// clang-format off
enum class Function {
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
    BounceEaseIn, BounceEaseOut, BounceEaseInOut,
};
// clang-format on

float Interpolate(float p, Function function);
/// Moves `currentTime` (0 to 1) on by one frame, and returns the curve's value there.
float Interpolate(float& currentTime, float duration, float deltaTime, bool reverse, Function function);

inline float QuadraticEaseIn(float p) { return Interpolate(p, Function::QuadraticEaseIn); }
inline float QuadraticEaseOut(float p) { return Interpolate(p, Function::QuadraticEaseOut); }
inline float QuadraticEaseInOut(float p) { return Interpolate(p, Function::QuadraticEaseInOut); }
inline float CubicEaseIn(float p) { return Interpolate(p, Function::CubicEaseIn); }
inline float CubicEaseOut(float p) { return Interpolate(p, Function::CubicEaseOut); }
inline float CubicEaseInOut(float p) { return Interpolate(p, Function::CubicEaseInOut); }
inline float QuarticEaseIn(float p) { return Interpolate(p, Function::QuarticEaseIn); }
inline float QuarticEaseOut(float p) { return Interpolate(p, Function::QuarticEaseOut); }
inline float QuarticEaseInOut(float p) { return Interpolate(p, Function::QuarticEaseInOut); }
inline float QuinticEaseIn(float p) { return Interpolate(p, Function::QuinticEaseIn); }
inline float QuinticEaseOut(float p) { return Interpolate(p, Function::QuinticEaseOut); }
inline float QuinticEaseInOut(float p) { return Interpolate(p, Function::QuinticEaseInOut); }
inline float SineEaseIn(float p) { return Interpolate(p, Function::SineEaseIn); }
inline float SineEaseOut(float p) { return Interpolate(p, Function::SineEaseOut); }
inline float SineEaseInOut(float p) { return Interpolate(p, Function::SineEaseInOut); }
inline float CircularEaseIn(float p) { return Interpolate(p, Function::CircularEaseIn); }
inline float CircularEaseOut(float p) { return Interpolate(p, Function::CircularEaseOut); }
inline float CircularEaseInOut(float p) { return Interpolate(p, Function::CircularEaseInOut); }
inline float ExponentialEaseIn(float p) { return Interpolate(p, Function::ExponentialEaseIn); }
inline float ExponentialEaseOut(float p) { return Interpolate(p, Function::ExponentialEaseOut); }
inline float ExponentialEaseInOut(float p) { return Interpolate(p, Function::ExponentialEaseInOut); }
inline float ElasticEaseIn(float p) { return Interpolate(p, Function::ElasticEaseIn); }
inline float ElasticEaseOut(float p) { return Interpolate(p, Function::ElasticEaseOut); }
inline float ElasticEaseInOut(float p) { return Interpolate(p, Function::ElasticEaseInOut); }
inline float BackEaseIn(float p) { return Interpolate(p, Function::BackEaseIn); }
inline float BackEaseOut(float p) { return Interpolate(p, Function::BackEaseOut); }
inline float BackEaseInOut(float p) { return Interpolate(p, Function::BackEaseInOut); }
inline float BounceEaseIn(float p) { return Interpolate(p, Function::BounceEaseIn); }
inline float BounceEaseOut(float p) { return Interpolate(p, Function::BounceEaseOut); }
inline float BounceEaseInOut(float p) { return Interpolate(p, Function::BounceEaseInOut); }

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
    void SetFunction(Easings::Function function) { m_Function = function; }
    void SetDuration(float duration) { m_Duration = duration; }

    void Reset() { m_InterpolatedValue = m_Time = 0; }
    float Update(float deltaTime) {
        return m_InterpolatedValue = Easings::Interpolate(m_Time, m_Duration, deltaTime, false, m_Function);
    }

private:
    Easings::Function m_Function = Easings::Function::Linear;
    float m_Duration = 0;
    float m_Time = 0;
    float m_InterpolatedValue = 0;
};

}  // namespace Vantor
