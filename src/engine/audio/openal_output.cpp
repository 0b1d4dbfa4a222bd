#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "engine/audio/voice_mixer.h"

namespace engine {
namespace {

constexpr size_t kBufferCount = 4;
constexpr size_t kBufferFrames = 256;  // 8 ms: the four of them are what a sound can be late by.
constexpr auto kPollInterval = std::chrono::milliseconds(2);

/// The machine's speakers, fed from a mixer of the game's own by a thread that keeps a few short
/// buffers queued on one OpenAL source.
class StreamedOutput : public AudioOutput {
public:
    StreamedOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        alGenSources(1, &_source);
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(kBufferCount, _buffers.data());
        for (const ALuint buffer : _buffers) Fill(buffer);
        alSourceQueueBuffers(_source, kBufferCount, _buffers.data());
        alSourcePlay(_source);
        _feeder = std::jthread([this](const std::stop_token& stop) { Feed(stop); });
    }

    ~StreamedOutput() override {
        _feeder.request_stop();
        _feeder.join();
        alSourceStop(_source);
        alDeleteSources(1, &_source);
        alDeleteBuffers(kBufferCount, _buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Play(size_t voice, const SoundSamples& samples, bool loop, const Levels& levels) override {
        const std::scoped_lock lock(_mixing);
        _mixer.Play(voice, samples, loop, levels);
    }
    void Adjust(size_t voice, const Levels& levels) override {
        const std::scoped_lock lock(_mixing);
        _mixer.Adjust(voice, levels);
    }
    void Stop(size_t voice) override {
        const std::scoped_lock lock(_mixing);
        _mixer.Stop(voice);
    }

private:
    void Fill(ALuint buffer) {
        std::array<float, 2 * kBufferFrames> mixed;
        {
            const std::scoped_lock lock(_mixing);
            _mixer.Render(mixed);
        }
        std::array<int16_t, 2 * kBufferFrames> samples;
        std::ranges::transform(mixed, samples.begin(), [](float sample) {
            return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
        });
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), sizeof(samples), kSampleRate);
    }

    void Feed(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            ALint done = 0;
            alGetSourcei(_source, AL_BUFFERS_PROCESSED, &done);
            for (; done > 0; --done) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(_source, 1, &buffer);
                Fill(buffer);
                alSourceQueueBuffers(_source, 1, &buffer);
            }
            // A late turn of the thread lets the queue run dry, which stops the source.
            ALint state = 0;
            alGetSourcei(_source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) alSourcePlay(_source);
            std::this_thread::sleep_for(kPollInterval);
        }
    }

    ALCdevice* _device;
    ALCcontext* _context;
    ALuint _source = 0;
    std::array<ALuint, kBufferCount> _buffers{};
    std::mutex _mixing;
    VoiceMixer _mixer;
    std::jthread _feeder;
};

/// Looking for a device makes the sound libraries complain on the terminal about each that isn't there.
class QuietTerminal {
public:
    QuietTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        dup2(_errors, STDERR_FILENO);
        close(_errors);
    }

private:
    int _errors = dup(STDERR_FILENO);
};

}  // namespace

std::shared_ptr<AudioOutput> OpenAudioDevice() {
    const QuietTerminal quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    const std::array<ALCint, 5> attributes{ALC_FREQUENCY, kSampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (ALCcontext* context = alcCreateContext(device, attributes.data()))
        return std::make_shared<StreamedOutput>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

std::shared_ptr<AudioLoopback> OpenAudioLoopback() { return std::make_shared<VoiceMixer>(); }

}  // namespace engine
