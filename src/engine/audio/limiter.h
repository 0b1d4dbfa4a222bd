#pragma once
#include <array>
#include <span>

namespace engine {

/// Keeps a stereo mix under `kCeiling` whatever is summed into it, by turning it down a little
/// before each peak that would pass it, and back up slowly afterwards. A mix that stays under the
/// ceiling passes unchanged, `kLookahead` frames late. Pure arithmetic, so the same input always
/// gives the same output.
class Limiter {
public:
    static constexpr float kCeiling = 0.89f;  // About 1 dB under full scale.
    static constexpr size_t kLookahead = 96;  // Frames: 3 ms at the output's rate, the length of a turn down.

    Limiter() { _recentNeeds.fill(1); }

    /// Left and right in turn, limited in place.
    void Process(std::span<float> samples);

private:
    /// The gain that the loudest of the last `kLookahead` + 1 frames needs, found in constant time.
    class RunningMinimum {
    public:
        float Push(float gain);

    private:
        struct Entry {
            float gain;
            size_t frame;
        };
        std::array<Entry, kLookahead + 1> _entries{};
        size_t _first = 0, _count = 0, _frame = 0;
    };

    RunningMinimum _needed;
    std::array<float, 2 * kLookahead> _delayed{};  ///< The frames that the gain has not reached yet.
    std::array<float, kLookahead> _recentNeeds{};  ///< The last minimums, whose mean is the gain.
    double _needSum = kLookahead;
    size_t _place = 0;
    float _gain = 1;
};

}  // namespace engine
