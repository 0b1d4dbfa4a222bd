/*
 * Computes easing curves and steps progress along them. A caller names a curve by its enumerator;
 * the shorter Interpolate looks it up in a table of function pointers, and the longer one first
 * moves the time by one frame and then asks the shorter one for the value. The curve functions
 * keep no state, so the caller owns the time. Many in-out curves join two halves at p = 0.5, where
 * both give 0.5.
 */
#include "foundation/framework/easing.h"

#include <array>
#include <cmath>

#include "engine/core/scalar.h"

namespace Easings {
namespace {

using Curve = float (*)(float);

/// In the order of `Function`, from its first curve after `Linear`.
constexpr std::array<Curve, 30> kCurves = {
    QuadraticEaseIn,   QuadraticEaseOut,   QuadraticEaseInOut,   CubicEaseIn,    CubicEaseOut,    CubicEaseInOut,
    QuarticEaseIn,     QuarticEaseOut,     QuarticEaseInOut,     QuinticEaseIn,  QuinticEaseOut,  QuinticEaseInOut,
    SineEaseIn,        SineEaseOut,        SineEaseInOut,        CircularEaseIn, CircularEaseOut, CircularEaseInOut,
    ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut, ElasticEaseIn,  ElasticEaseOut,  ElasticEaseInOut,
    BackEaseIn,        BackEaseOut,        BackEaseInOut,        BounceEaseIn,   BounceEaseOut,   BounceEaseInOut};
// Ties the table's length to the enumerators, as Linear is 0 and has no entry. It can't notice two
// entries in the wrong order.
static_assert(kCurves.size() == static_cast<size_t>(Function::BounceEaseInOut));

/// The overshooting curve behind the back family.
float Back(float f) { return f * f * f - f * std::sin(f * PI); }

}  // namespace

float QuadraticEaseIn(float p) { return p * p; }
float QuadraticEaseOut(float p) { return -(p * (p - 2)); }
float QuadraticEaseInOut(float p) { return p < 0.5f ? 2 * p * p : (-2 * p * p) + (4 * p) - 1; }

float CubicEaseIn(float p) { return p * p * p; }
float CubicEaseOut(float p) {
    const float f = p - 1;
    return f * f * f + 1;
}
float CubicEaseInOut(float p) {
    if (p < 0.5f) return 4 * p * p * p;
    const float f = 2 * p - 2;
    return 0.5f * f * f * f + 1;
}

float QuarticEaseIn(float p) { return p * p * p * p; }
float QuarticEaseOut(float p) {
    const float f = p - 1;
    // The factor (1 - p) is -f, so this is 1 - f^4: p = 0.5 gives 0.9375.
    return f * f * f * (1 - p) + 1;
}
float QuarticEaseInOut(float p) {
    if (p < 0.5f) return 8 * p * p * p * p;
    const float f = p - 1;
    return -8 * f * f * f * f + 1;
}

float QuinticEaseIn(float p) { return p * p * p * p * p; }
float QuinticEaseOut(float p) {
    const float f = p - 1;
    return f * f * f * f * f + 1;
}
float QuinticEaseInOut(float p) {
    if (p < 0.5f) return 16 * p * p * p * p * p;
    const float f = 2 * p - 2;
    return 0.5f * f * f * f * f * f + 1;
}

float SineEaseIn(float p) { return std::sin((p - 1) * HALFPI) + 1; }
float SineEaseOut(float p) { return std::sin(p * HALFPI); }
float SineEaseInOut(float p) { return 0.5f * (1 - std::cos(p * PI)); }

// Needs p within -1 to 1; past that the root's argument is negative and the result is NaN.
float CircularEaseIn(float p) { return 1 - std::sqrt(1 - p * p); }
float CircularEaseOut(float p) { return std::sqrt((2 - p) * p); }
float CircularEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * p * p));
    return 0.5f * (std::sqrt(-((2 * p) - 3) * ((2 * p) - 1)) + 1);
}

// The formula alone gives 2^-10, about 0.001, at p = 0, so that point is returned as it is to
// start at exactly 0.
float ExponentialEaseIn(float p) { return p == 0 ? p : std::pow(2.0f, 10 * (p - 1)); }
float ExponentialEaseOut(float p) { return p == 1 ? p : 1 - std::pow(2.0f, -10 * p); }
float ExponentialEaseInOut(float p) {
    if (p == 0 || p == 1) return p;
    if (p < 0.5f) return 0.5f * std::pow(2.0f, (20 * p) - 10);
    return -0.5f * std::pow(2.0f, (-20 * p) + 10) + 1;
}

float ElasticEaseIn(float p) { return std::sin(13 * HALFPI * p) * std::pow(2.0f, 10 * (p - 1)); }
float ElasticEaseOut(float p) { return std::sin(-13 * HALFPI * (p + 1)) * std::pow(2.0f, -10 * p) + 1; }
float ElasticEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(13 * HALFPI * (2 * p)) * std::pow(2.0f, 10 * ((2 * p) - 1));
    return 0.5f * (std::sin(-13 * HALFPI * ((2 * p - 1) + 1)) * std::pow(2.0f, -10 * (2 * p - 1)) + 2);
}

float BackEaseIn(float p) { return Back(p); }
float BackEaseOut(float p) { return 1 - Back(1 - p); }
float BackEaseInOut(float p) {
    // Dips below 0 before it rises: at p = 0.25, Back(0.5) is 0.125 - 0.5 = -0.375, which is
    // halved to -0.1875.
    if (p < 0.5f) return 0.5f * Back(2 * p);
    return 0.5f * (1 - Back(1 - (2 * p - 1))) + 0.5f;
}

// BounceEaseOut mirrored in both axes: p = 0.5 gives 1 - 0.71875 = 0.28125.
float BounceEaseIn(float p) { return 1 - BounceEaseOut(1 - p); }
// Arcs that touch 1 at 4/11, 8/11 and 9/10, each bounce lower than the one before.
float BounceEaseOut(float p) {
    if (p < 4 / 11.0f) return (121 * p * p) / 16.0f;
    if (p < 8 / 11.0f) return (363 / 40.0f * p * p) - (99 / 10.0f * p) + 17 / 5.0f;
    if (p < 9 / 10.0f) return (4356 / 361.0f * p * p) - (35442 / 1805.0f * p) + 16061 / 1805.0f;
    return (54 / 5.0f * p * p) - (513 / 25.0f * p) + 268 / 25.0f;
}
float BounceEaseInOut(float p) {
    return p < 0.5f ? 0.5f * BounceEaseIn(p * 2) : 0.5f * BounceEaseOut(p * 2 - 1) + 0.5f;
}

float Interpolate(float p, Function function) {
    // Linear and values outside the enumeration return p itself, which also keeps the index below
    // within the table.
    if (function <= Function::Linear || function > Function::BounceEaseInOut) return p;
    return kCurves[static_cast<size_t>(function) - 1](p);
}

float Interpolate(float& currentTime, float duration, float deltaTime, bool reverse, Function function) {
    // A duration of 0 or less finishes in a single step. Otherwise 0.5 s of a 2 s duration moves
    // the time by 0.25.
    const float step = duration > 0 ? deltaTime / duration : 1;
    // Clamped, so the time rests at 0 or 1 when calls go on past the end.
    currentTime = engine::Clamp01(currentTime + (reverse ? -step : step));
    return Interpolate(currentTime, function);
}

}  // namespace Easings

void Vantor::EasingOptions::Describe(engine::Type<EasingOptions>& type) {
    type.Field<&EasingOptions::Function>("Function").Field<&EasingOptions::Duration>("Duration");
}
