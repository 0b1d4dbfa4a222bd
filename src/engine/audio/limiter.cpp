#include "engine/audio/limiter.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_output.h"

namespace engine {
namespace {
constexpr float kReleaseSeconds = 0.1f;  // To come back by two thirds of the way to full level.
const float kRelease = 1.0f - std::exp(-1.0f / (kReleaseSeconds * kSampleRate));
// A hair under the ceiling, so that rounding the gain and the product can't take a peak over it.
constexpr float kAim = Limiter::kCeiling * 0.9999f;
}  // namespace

float Limiter::RunningMinimum::Push(float gain) {
    constexpr size_t kWindow = kLookahead + 1;
    if (_count > 0 && _frame - _entries[_first].frame >= kWindow) {
        _first = (_first + 1) % kWindow;
        --_count;
    }
    // Entries are kept in rising order of gain: one that a later, smaller gain hides can never be the
    // minimum again.
    while (_count > 0 && _entries[(_first + _count - 1) % kWindow].gain >= gain) --_count;
    _entries[(_first + _count++) % kWindow] = {gain, _frame++};
    return _entries[_first].gain;
}

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float loudest = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        const float needed = _needed.Push(loudest > kAim ? kAim / loudest : 1.0f);
        // A frame comes out of the delay `kLookahead` frames later, when the gain is the mean of the
        // last `kLookahead` minimums: each of them counted that frame, so the gain has ramped down to
        // what it needs.
        _needSum += needed - std::exchange(_recentNeeds[_place], needed);
        const auto ramp = static_cast<float>(_needSum / kLookahead);
        _gain = ramp < _gain ? ramp : _gain + (ramp - _gain) * kRelease;
        float& left = _delayed[2 * _place];
        float& right = _delayed[2 * _place + 1];
        const float newLeft = samples[i], newRight = samples[i + 1];
        samples[i] = left * _gain;
        samples[i + 1] = right * _gain;
        left = newLeft;
        right = newRight;
        _place = (_place + 1) % kLookahead;
    }
}

}  // namespace engine
