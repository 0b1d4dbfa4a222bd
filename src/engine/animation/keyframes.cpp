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
        Key near = KeyAt(index), far = KeyAt(index + direction);
        if (far.time == near.time) near = std::exchange(far, KeyAt(index + 2 * direction));
        return far.time == near.time ? Vec3() : (far.value - near.value) / (far.time - near.time);
    };
    for (int index = 0; index < count; ++index) {
        const Vec3 before = chord(index, -1), after = chord(index, 1);
        for (int axis = 0; axis < 3; ++axis) _keys[index].slope[axis] = SlopeBetween(before[axis], after[axis]);
    }
}

Vec3 Keyframes::At(float time) const {
    if (_keys.size() == 1) return _keys[0].value;
    const int next = static_cast<int>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    const Key from = KeyAt(next - 1), to = KeyAt(next);
    const float t = InverseLerp(from.time, to.time, time);
    const Vec3 change = to.value - from.value;
    if (_linear) return from.value + change * t;
    const Vec3 bend = (from.slope * (1 - t) - to.slope * t) * ((to.time - from.time) * t * (1 - t));
    return from.value + change * (t * t * (3 - 2 * t)) + bend;
}

Keyframes::Key Keyframes::KeyAt(int index) const {
    const int count = static_cast<int>(_keys.size());
    if (_period <= 0 || (index >= 0 && index < count)) return _keys[Clamp(index, 0, count - 1)];
    Key key = KeyAt(index < 0 ? index + count : index - count);
    key.time += index < 0 ? -_period : _period;
    return key;
}

}  // namespace engine
