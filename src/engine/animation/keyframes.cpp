#include "engine/animation/keyframes.h"

#include "engine/content/type.h"

namespace engine {
namespace {

/// The slope at a key between two chords: level at a turning point, and never so steep that the
/// curve would overshoot.
float SlopeBetween(float before, float after) {
    if (before * after <= 0) return 0;
    const float steepest = 3 * std::min(std::abs(before), std::abs(after));
    return Clamp((before + after) / 2, -steepest, steepest);
}

}  // namespace

void Keyframes::Read(const Reader& reader) {
    _keys.clear();
    for (const Reader& item : reader.Items()) {
        const auto numbers = item.As<std::vector<float>>();
        if (numbers.size() != 2 && numbers.size() != 4) item.Fail("expected [time, x, y, z] or [time, value]");
        if (numbers[0] < 0 || (!IsEmpty() && numbers[0] <= LastTime())) item.Fail("the times of keys must rise from 0");
        _keys.push_back(
            {numbers[0], numbers.size() == 2 ? Vec3::One() * numbers[1] : Vec3(numbers[1], numbers[2], numbers[3])});
    }
}

void Keyframes::Join(float period, bool linear) {
    _period = period;
    _linear = linear;
    const int count = static_cast<int>(_keys.size());
    // A loop may spell out both of its ends; the chord then reaches past the empty span between them.
    const auto chord = [&](int index, int direction) {
        Placed near = KeyAt(index), far = KeyAt(index + direction);
        if (far.time == near.time) near = std::exchange(far, KeyAt(index + 2 * direction));
        return far.time == near.time ? Vec3() : (far.key->value - near.key->value) / (far.time - near.time);
    };
    for (int index = 0; index < count; ++index) {
        const Vec3 before = chord(index, -1), after = chord(index, 1);
        for (int axis = 0; axis < 3; ++axis) _keys[index].slope[axis] = SlopeBetween(before[axis], after[axis]);
    }
}

Vec3 Keyframes::At(float time, int& nextKey) const {
    if (_keys.size() == 1) return _keys[0].value;
    // The first key after `time`. Playback mostly moves forward, so the search starts where the last one
    // ended, unless a key before that lies after `time`.
    const auto isAfter = [time](const Key& key) { return time < key.time; };
    const bool onward = nextKey <= std::ssize(_keys) && (nextKey == 0 || !isAfter(_keys[nextKey - 1]));
    const int next =
        static_cast<int>(std::find_if(_keys.begin() + (onward ? nextKey : 0), _keys.end(), isAfter) - _keys.begin());
    nextKey = next;
    const Placed from = KeyAt(next - 1), to = KeyAt(next);
    const float t = InverseLerp(from.time, to.time, time);
    const Vec3 change = to.key->value - from.key->value;
    if (_linear) return from.key->value + change * t;
    const Vec3 bend = (from.key->slope * (1 - t) - to.key->slope * t) * ((to.time - from.time) * t * (1 - t));
    return from.key->value + change * (t * t * (3 - 2 * t)) + bend;
}

Keyframes::Placed Keyframes::KeyBeyond(int index) const {
    const int count = static_cast<int>(_keys.size());
    if (_period <= 0) return KeyAt(Clamp(index, 0, count - 1));
    Placed placed = KeyAt(index < 0 ? index + count : index - count);
    placed.time += index < 0 ? -_period : _period;
    return placed;
}

}  // namespace engine
