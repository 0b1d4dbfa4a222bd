#pragma once
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/audio/voice_mixer.h"

namespace engine {

/// Plays the game's own mixer through one OpenAL source of the current context, from a queue of
/// short buffers that `Feed` keeps full. The device takes a period's worth from the queue at a
/// time, and a source whose queue holds less stops there, silent for the rest of that period; so
/// the queue holds two periods and a buffer, and a turn of the feeder may come a whole period late.
class StreamedSource : public AudioOutput {
public:
    static constexpr size_t kBufferFrames = 64;  // 2 ms: the steps in which the queue is filled again.
    /// Some room for a late feeder even where the device's periods are short.
    static constexpr size_t kLeastQueueFrames = kSampleRate / 20;

    /// `periodFrames`: what the device mixes at a time, counted at `kSampleRate`.
    explicit StreamedSource(size_t periodFrames);
    ~StreamedSource() override;

    void Play(size_t voice, const SoundSamples& samples, bool loop, const Levels& levels) override;
    void Adjust(size_t voice, const Levels& levels) override;
    void Stop(size_t voice) override;

    /// One turn of the feeder: fills again what the device has played since the last, and starts a
    /// source that ran dry from a full queue. Given a lost device, it stops the source and returns
    /// false: from then on nothing is heard, and there is nothing left to feed.
    bool Feed(bool deviceConnected);

    /// How far ahead of the device the mixer renders: what a sound is late by.
    size_t QueueFrames() const { return _buffers.size() * kBufferFrames; }

private:
    void Fill(unsigned buffer);
    /// Says once, from the game's thread, that the device is gone.
    void WarnIfLost();

    unsigned _source = 0;
    std::vector<unsigned> _buffers;
    std::mutex _mixing;
    VoiceMixer _mixer;
    std::atomic<bool> _lost = false;
    bool _warned = false;
};

}  // namespace engine
