#pragma once
#include <array>

#include "engine/audio/audio_output.h"
#include "engine/audio/limiter.h"

namespace engine {

/// The voices, mixed in software and through the limiter. It is the loopback output itself, and
/// what the speakers are fed from.
class VoiceMixer : public AudioLoopback {
public:
    void Play(size_t voice, const SoundSamples& samples, bool loop, const Levels& levels) override;
    void Adjust(size_t voice, const Levels& levels) override;
    void Stop(size_t voice) override { _voices[voice].samples.reset(); }
    void Render(std::span<float> samples) override;

private:
    struct Gains {
        float left = 0, right = 0;
    };

    struct Voice {
        SoundSamples samples;  ///< Null when it is silent.
        bool loop = false;
        double place = 0;  ///< Samples from the start, between two of them.
        float step = 1;    ///< Samples a frame.
        bool held = false;
        Gains gains, wanted;  ///< Changes glide over a block, so that they don't click.
    };

    static Gains GainsOf(const Levels& levels);
    static void Mix(Voice& voice, std::span<float> block);

    std::array<Voice, kVoiceCount> _voices;
    Limiter _limiter;
};

}  // namespace engine
