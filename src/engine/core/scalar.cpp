/*
 * Scalar helpers for easing, wrapping, angles, rounding to `int` and noise. `Repeat` is the base
 * of the periodic ones: `PingPong`, `DeltaAngle` and `PerlinNoise` wrap their input through it.
 * The `int` conversions all end in `TruncateToInt`, which does the saturating.
 */
#include "engine/core/scalar.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

/// The slope at a lattice point, dotted with the offset from it.
float LatticeSlope(int column, int row, float x, float y) {
    uint32_t hash = static_cast<uint32_t>(column) * 0x9E3779B1u ^ static_cast<uint32_t>(row) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash ^= hash >> 13;
    // Two hash bits pick one of four diagonal slopes, so no multiplication is needed.
    return ((hash & 1) ? x : -x) + ((hash & 2) ? y : -y);
}

// Its first and second derivatives are zero at 0 and 1, so neighbouring noise cells join without
// visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestTime = 1e-4f;
    const float stiffness = 2 / std::max(smoothTime, kShortestTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    // Solves the damped spring exactly for the step instead of adding up small moves, so a long
    // `deltaTime` doesn't make it unstable. `velocity` must be kept by the caller between calls.
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which belongs to the next turn
    // and so becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, a value of 4 repeats to 4 within 6, lies 1 from the peak, and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, so it becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    return std::abs(a - b) <= kRelative * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, since converting an out-of-range double to `int` is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

float PerlinNoise(float x, float y) {
    constexpr float kPeriod = 65536;
    x = Repeat(x, kPeriod);
    y = Repeat(y, kPeriod);
    const int column = FloorToInt(x);
    const int row = FloorToInt(y);
    x -= std::floor(x);
    y -= std::floor(y);
    const auto alongRow = [&](int up) {
        const float offset = y - static_cast<float>(up);
        return LerpUnclamped(LatticeSlope(column, row + up, x, offset),
                             LatticeSlope(column + 1, row + up, x - 1, offset), Fade(x));
    };
    return 0.5f + 0.5f * LerpUnclamped(alongRow(0), alongRow(1), Fade(y));
}

}  // namespace engine
