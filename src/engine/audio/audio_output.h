#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Mono, at `kSampleRate`.
using SoundSamples = std::shared_ptr<const std::vector<int16_t>>;

inline constexpr int kSampleRate = 32000;

/// Where sound goes: a fixed number of voices, mixed and kept under full scale by a limiter. A run
/// without one is silent, and the same in every other way.
class AudioOutput {
public:
    static constexpr size_t kVoiceCount = 32;

    struct Levels {
        float gain = 1;
        float pitch = 1;  ///< 0 holds the sound.
        float pan = 0;    ///< -1 left to 1 right.
    };

    virtual ~AudioOutput() = default;

    /// Replaces what the voice was playing.
    virtual void Play(size_t voice, const SoundSamples& samples, bool loop, const Levels& levels) = 0;
    virtual void Adjust(size_t voice, const Levels& levels) = 0;
    virtual void Stop(size_t voice) = 0;
};

/// An output that is read instead of heard.
class AudioLoopback : public AudioOutput {
public:
    /// Mixes the next samples, left and right in turn, at `kSampleRate`.
    virtual void Render(std::span<float> samples) = 0;
};

/// The machine's speakers; null when it has none. One of them can be open at a time; loopbacks are
/// the game's own mixer, and as many as wanted.
std::shared_ptr<AudioOutput> OpenAudioDevice();
std::shared_ptr<AudioLoopback> OpenAudioLoopback();

}  // namespace engine
