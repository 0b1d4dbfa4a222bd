#pragma once
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Reader;

/// A cubic through keys, level before the first and after the last; 0 when it has none.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        float slopeIn = 0, slopeOut = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

    /// A number, or keys `[time, value]` (smooth, never overshooting) or `[time, value, in, out]`.
    void Read(const Reader& reader);

private:
    std::vector<Key> _keys;  ///< In time order.
};

/// Colours blended linearly between stops; white when it has none.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Stop> stops) : _stops(std::move(stops)) {}

    Color Evaluate(float time) const;

    /// One colour, or stops `[time, colour]`.
    void Read(const Reader& reader);

private:
    std::vector<Stop> _stops;  ///< In time order.
};

}  // namespace engine
