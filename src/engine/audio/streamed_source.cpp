/*
 * Renders the mixer into short OpenAL buffers that go round on the queue of one source. The
 * constructor fills the queue and starts it; after that each turn of the feeder refills the
 * buffers that have been played. The game's calls and the rendering share the mixer under one
 * lock, and a lost device is noted by the feeder and logged at the game's next call.
 */
#include "engine/audio/streamed_source.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/core/log.h"

namespace engine {

StreamedSource::StreamedSource(size_t periodFrames) {
    const size_t frames = std::max(2 * periodFrames + kBufferFrames, kLeastQueueFrames);
    // Rounded up to whole buffers: a period of 1024 frames asks for 2112, which is 33 buffers.
    _buffers.resize((frames + kBufferFrames - 1) / kBufferFrames);
    alGenSources(1, &_source);
    // The mix is already panned, so it keeps to the listener and its two channels go straight to
    // the speakers.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    for (const ALuint buffer : _buffers) Fill(buffer);
    alSourceQueueBuffers(_source, static_cast<ALsizei>(_buffers.size()), _buffers.data());
    alSourcePlay(_source);
}

StreamedSource::~StreamedSource() {
    alSourceStop(_source);
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void StreamedSource::Play(size_t voice, const SoundSamples& samples, bool loop, const Levels& levels) {
    WarnIfLost();
    const std::scoped_lock lock(_mixing);
    _mixer.Play(voice, samples, loop, levels);
}

void StreamedSource::Adjust(size_t voice, const Levels& levels) {
    WarnIfLost();
    const std::scoped_lock lock(_mixing);
    _mixer.Adjust(voice, levels);
}

void StreamedSource::Stop(size_t voice) {
    WarnIfLost();
    const std::scoped_lock lock(_mixing);
    _mixer.Stop(voice);
}

bool StreamedSource::Feed(bool deviceConnected) {
    if (!deviceConnected) {
        alSourceStop(_source);
        _lost = true;
        return false;
    }
    ALint played = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Fill(buffer);
        alSourceQueueBuffers(_source, 1, &buffer);
    }
    // Only a turn more than a period late lets the queue run dry.
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(_source);
    return true;
}

void StreamedSource::Fill(unsigned buffer) {
    std::array<float, 2 * kBufferFrames> mixed;
    {
        // Held for the rendering alone, so the game's calls don't wait for OpenAL here.
        const std::scoped_lock lock(_mixing);
        _mixer.Render(mixed);
    }
    std::array<int16_t, 2 * kBufferFrames> samples;
    std::ranges::transform(mixed, samples.begin(), [](float sample) {
        // Clamped first, as a sample over 1 would not fit in 16 bits.
        return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    });
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), sizeof(samples), kSampleRate);
}

void StreamedSource::WarnIfLost() {
    // Only the calls from the game touch the warned flag, so unlike the lost flag it needn't be
    // atomic.
    if (_lost && !std::exchange(_warned, true)) LogWarning("The sound device is gone; the game goes on without sound");
}

}  // namespace engine
