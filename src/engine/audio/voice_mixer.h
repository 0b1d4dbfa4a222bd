#pragma once
#include <array>

#include "engine/audio/audio_output.h"
#include "engine/audio/limiter.h"

namespace engine {

/// The voices, mixed in software and through the limiter. It is the loopback output itself, and
/// what the speakers are fed from. A sound that is stopped, replaced or held fades out over
/// `kFadeFrames`, and one that is let go again fades in, so that none of them ends in a step.
class VoiceMixer : public AudioLoopback {
public:
    static constexpr size_t kFadeFrames = kSampleRate / 100;

    void Play(size_t voice, const SoundSamples& samples, bool loop, const Levels& levels) override;
    void Adjust(size_t voice, const Levels& levels) override;
    void Stop(size_t voice) override;
    void Render(std::span<float> samples) override;

private:
    struct Gains {
        float left = 0, right = 0;
    };

    struct Voice {
        SoundSamples samples;  ///< Null when it is silent.
        bool loop = false;
        double place = 0;     ///< Samples from the start, between two of them.
        float step = 1;       ///< Samples a frame.
        bool held = false;    ///< Still once it has faded out.
        Gains gains, wanted;  ///< Changes glide over a block, so that they don't click.
        float level = 1;      ///< Of the fade, 0 to 1.
        float fade = 0;       ///< Change of `level` a frame.
    };

    static Gains GainsOf(const Levels& levels);
    static void Mix(Voice& voice, std::span<float> block);

    std::array<Voice, kVoiceCount> _voices;
    std::array<Voice, kVoiceCount> _endings;  ///< Stopped or replaced, and fading out.
    Limiter _limiter;
};

}  // namespace engine
