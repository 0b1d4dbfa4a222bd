/*
 * Feeds the limiter tones of known level and compares peaks before and after. Tone builds the
 * stereo input and Peak measures it, while Process changes the samples in place, so a test that
 * needs the original keeps a copy.
 */
#include "engine/audio/limiter.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/audio/audio_output.h"

using namespace engine;

namespace {

constexpr size_t kFrame = 2;  // Floats: left and right.

/// A tone at `level` in the left ear, and half that in the right, for `seconds`.
std::vector<float> Tone(float level, float seconds) {
    std::vector<float> samples(kFrame * static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < samples.size(); i += kFrame) {
        samples[i] = level * std::sin(static_cast<float>(i) * 0.05f);
        samples[i + 1] = samples[i] / 2;
    }
    return samples;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Limiter, PassesAQuietMixUnchangedALittleLate) {
    const std::vector<float> tone = Tone(0.99f * Limiter::kCeiling, 0.2f);
    std::vector<float> limited = tone;
    Limiter().Process(limited);
    const size_t delay = kFrame * Limiter::kLookahead;
    // The limiter looks ahead by holding back this many floats. They come out as zeros first, and
    // the tone follows exactly, as it stays 1% below the ceiling.
    EXPECT_THAT(std::span(limited).first(delay), testing::Each(0.0f));
    EXPECT_TRUE(std::equal(limited.begin() + delay, limited.end(), tone.begin()));
}

// Sudden, steady and brief peaks, in one block and in blocks of every size.
TEST(Limiter, NeverLetsAPeakThroughAndComesBackAfterIt) {
    const struct { float level, seconds; } cases[] = {{1.2f, 0.5f}, {4, 0.5f}, {100, 0.5f}, {3, 0.001f}, {2, 0.0001f}};
    for (const auto& [level, seconds] : cases) {
        // Sizes count floats and are even, so no block splits a left and right pair: 2 is a single
        // frame, 14 is seven. One limiter takes all blocks in turn, since its state has to carry
        // over.
        for (const size_t block : {size_t{2}, size_t{14}, size_t{1280}, size_t{100000}}) {
            std::vector<float> samples = Tone(0.5f, 0.1f);
            const std::vector<float> peak = Tone(level, seconds);
            samples.insert(samples.end(), peak.begin(), peak.end());
            const std::vector<float> after = Tone(0.5f, 1);
            samples.insert(samples.end(), after.begin(), after.end());
            Limiter limiter;
            for (size_t start = 0; start < samples.size(); start += block) {
                limiter.Process(std::span(samples).subspan(start, std::min(block, samples.size() - start)));
            }
            SCOPED_TRACE(testing::Message() << level << " for " << seconds << " s, in blocks of " << block);
            EXPECT_LE(Peak(samples), Limiter::kCeiling);
            // The last 0.1 s lies well after the peak, so the gain must have recovered and the
            // quiet tone be back at 0.5.
            EXPECT_NEAR(Peak(std::span(samples).last(kFrame * kSampleRate / 10)), 0.5f, 0.005f);
        }
    }
}

TEST(Limiter, TurnsAPeakDownToTheCeilingAndNoFurther) {
    std::vector<float> samples = Tone(2, 0.5f);
    Limiter().Process(samples);
    EXPECT_NEAR(Peak(std::span(samples).last(kFrame * kSampleRate / 10)), Limiter::kCeiling, 0.01f);
}

}  // namespace
