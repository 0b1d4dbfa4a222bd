/*
 * Evaluates curves and gradients over entries sorted by time, and reads both from JSON. Each
 * `Evaluate` deals with the empty case and the two ends first, then blends the pair of entries
 * around the time. The `Read` methods refuse entries out of order, because the search for that
 * pair depends on it.
 */
#include "engine/core/curve.h"

#include "engine/content/type.h"

namespace engine {
namespace {

/// The first entry after `time`, which lies strictly between the first and the last.
template <class Entry>
const Entry* EntryAfter(const std::vector<Entry>& entries, float time) {
    // A time at or past the last entry would dereference the end. With entries at 0, 1 and 2, time
    // 1 gives the one at 2, so the entry before the result is never later than `time`.
    return &*std::ranges::upper_bound(entries, time, {}, &Entry::time);
}

float Slope(const Curve::Key& from, const Curve::Key& to) { return (to.value - from.value) / (to.time - from.time); }

/// Level at a peak; elsewhere the harmonic mean of the two sides, which can't overshoot.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    if (keys.size() < 2) return 0;
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 6 / 4 = 1.5. Opposite signs or a flat side give 0, which also keeps a
    // zero sum out of the division.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::Constant(float value) { return Curve({Key{0, value}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    if (startTime == endTime) return Constant(startValue);
    const float slope = (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes keep their default of 0, which makes both ends level.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Negated so that a NaN time also ends here instead of reaching the search.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    const Key* to = EntryAfter(_keys, time);
    const Key* from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    // The second term bends the curve to the keys' slopes and is 0 at both keys, so their values
    // are still met. With span 2, `t` 0.25 and both slopes 1 it adds 0.1875.
    return SmoothStep(from->value, to->value, t) + span * t * (1 - t) * (from->slopeOut * (1 - t) - to->slopeIn * t);
}

void Curve::Read(const Reader& reader) {
    if (reader.Value().IsNumber()) {
        *this = Constant(reader.As<float>());
        return;
    }
    _keys.clear();
    std::vector<size_t> withoutSlopes;
    for (const Reader& item : reader.Items()) {
        auto numbers = item.As<std::vector<float>>();
        if (numbers.size() != 2 && numbers.size() != 4) item.Fail("expected [time, value] or [time, value, in, out]");
        // Equal times are refused too, since the slopes and the span in `Evaluate` divide by the
        // difference.
        if (!_keys.empty() && numbers[0] <= _keys.back().time) item.Fail("keys must be in time order");
        if (numbers.size() == 2) withoutSlopes.push_back(_keys.size());
        numbers.resize(4);
        _keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    // Waits until all keys are in, because a smooth slope needs the key after it as well.
    for (const size_t index : withoutSlopes) _keys[index].slopeIn = _keys[index].slopeOut = SmoothSlope(_keys, index);
}

Color Gradient::Evaluate(float time) const {
    if (_stops.empty()) return {};
    if (!(time > _stops.front().time)) return _stops.front().color;
    if (time >= _stops.back().time) return _stops.back().color;

    const Stop* to = EntryAfter(_stops, time);
    const Stop* from = to - 1;
    // The span can't be 0 even where stops share a time: the search passes all of them, so `from`
    // is the last of them and `to` is strictly later.
    return Lerp(from->color, to->color, InverseLerp(from->time, to->time, time));
}

void Gradient::Read(const Reader& reader) {
    const std::vector<Json>& items = reader.Value().Items();
    // Only a list whose first item is itself a list holds stops; anything else is read as one
    // colour.
    if (items.empty() || !items.front().IsArray()) {
        _stops = {{0, reader.As<Color>()}};
        return;
    }
    _stops.clear();
    for (const Reader& item : reader.Items()) {
        const std::vector<Reader> pair = item.Items();
        if (pair.size() != 2) item.Fail("expected [time, colour]");
        const Stop stop{pair[0].As<float>(), pair[1].As<Color>()};
        // Equal times are allowed here, unlike in a curve, and make the colour jump.
        if (!_stops.empty() && stop.time < _stops.back().time) item.Fail("stops must be in time order");
        _stops.push_back(stop);
    }
}

}  // namespace engine
