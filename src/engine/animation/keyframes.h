#pragma once
#include <vector>

#include "engine/core/vector.h"

namespace engine {

class Reader;

/// Three numbers that change over time.
class Keyframes {
public:
    /// Keys `[time, x, y, z]`, or `[time, value]` for all three, in rising order of time.
    void Read(const Reader& reader);

    /// Joins the keys with a curve that never overshoots them. With a `period`, the last key leads
    /// round to the first; with 0, the curve is level outside them.
    void Join(float period, bool linear);

    bool IsEmpty() const { return _keys.empty(); }
    float LastTime() const { return IsEmpty() ? 0 : _keys.back().time; }
    Vec3 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value;
        Vec3 slope;
    };

    /// Indices before the first key and after the last lead into the neighbouring periods.
    Key KeyAt(int index) const;

    std::vector<Key> _keys;
    float _period = 0;
    bool _linear = false;
};

}  // namespace engine
