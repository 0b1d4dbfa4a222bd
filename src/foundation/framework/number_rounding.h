#pragma once
#include "engine/core/scalar.h"

namespace ExtensionMethods {

/// Rounded down; 0 of a maximum of 0.
inline int PercentOf(float currentValue, float maximumValue) {
    return maximumValue == 0 ? 0 : engine::FloorToInt(currentValue * 100 / maximumValue);
}

}  // namespace ExtensionMethods

namespace FloatRounder {

/// Cuts to two decimals, towards zero. A number that falls short of a hundredth only by the
/// error of float arithmetic, as 1.16 does, counts as that hundredth.
inline float Round(float value) {
    constexpr double kFloatError = 1e-3;
    return static_cast<float>(engine::TruncateToInt(value * 100.0 + engine::Sign(value) * kFloatError)) / 100;
}

}  // namespace FloatRounder

namespace Vantor::Extensions {

/// Both limits excluded.
constexpr bool IsInRangeLimits(float value, float low, float high) { return low < value && value < high; }

}  // namespace Vantor::Extensions
