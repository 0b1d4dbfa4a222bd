#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kRadiansPerDegree = kPi / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / kPi;

/// Unlike `std::clamp`, defined for limits in the wrong order: `low` is tested first.
template <class Number>
constexpr Number Clamp(Number value, Number low, Number high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// The sign of 0 is +1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);

/// A critically damped approach that takes about `smoothTime`; `velocity` carries its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn between two angles in degrees, -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

bool Approximately(float a, float b);

/// These saturate at the limits of `int` and give 0 for NaN. Halves round to the even neighbour.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Smooth gradient noise, about 0 to 1, the same in every run.
float PerlinNoise(float x, float y);

}  // namespace engine
