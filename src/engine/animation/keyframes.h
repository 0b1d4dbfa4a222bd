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
    Vec3 At(float time) const {
        int nextKey = 0;
        return At(time, nextKey);
    }
    /// The same, searching on from `nextKey`, where the last search ended: as playback moves forward
    /// it mostly finds the keys there.
    Vec3 At(float time, int& nextKey) const;

private:
    struct Key {
        float time = 0;
        Vec3 value;
        Vec3 slope;
    };

    /// A key, and its time in the period that it is taken from.
    struct Placed {
        const Key* key;
        float time;
    };

    /// Indices before the first key and after the last lead into the neighbouring periods.
    Placed KeyAt(int index) const {
        if (index >= 0 && index < std::ssize(_keys)) return {&_keys[index], _keys[index].time};
        return KeyBeyond(index);
    }
    Placed KeyBeyond(int index) const;

    std::vector<Key> _keys;
    float _period = 0;
    bool _linear = false;
};

}  // namespace engine
