#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/audio/audio_output.h"

namespace engine {
namespace {

/// The voices of one OpenAL device. Distance and direction arrive already worked out, as levels.
template <class Interface>
class OpenAlOutput : public Interface {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        alDistanceModel(AL_NONE);
        for (Voice& voice : _voices) {
            alGenSources(1, &voice.source);
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
    }

    ~OpenAlOutput() override {
        for (const Voice& voice : _voices) alDeleteSources(1, &voice.source);
        for (const auto& [samples, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Play(size_t index, const SoundSamples& samples, bool loop, const AudioOutput::Levels& levels) override {
        Stop(index);
        Voice& voice = _voices[index];
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferFor(samples)));
        alSourcei(voice.source, AL_LOOPING, loop);
        voice.samples = samples;
        voice.held = true;
        Adjust(index, levels);
    }

    void Adjust(size_t index, const AudioOutput::Levels& levels) override {
        Voice& voice = _voices[index];
        alSourcef(voice.source, AL_GAIN, levels.gain);
        alSource3f(voice.source, AL_POSITION, levels.pan, 0, -std::sqrt(std::max(1 - levels.pan * levels.pan, 0.0f)));
        const bool held = levels.pitch <= 0;
        if (!held) alSourcef(voice.source, AL_PITCH, levels.pitch);
        if (held != voice.held) held ? alSourcePause(voice.source) : alSourcePlay(voice.source);
        voice.held = held;
    }

    void Stop(size_t index) override { alSourceStop(_voices[index].source); }

protected:
    ALCdevice* _device;

private:
    struct Voice {
        ALuint source = 0;
        SoundSamples samples;  ///< Keeps the buffer that is attached to the source.
        bool held = false;
    };

    ALuint BufferFor(const SoundSamples& samples) {
        if (const auto known = _buffers.find(samples); known != _buffers.end()) return known->second;
        DropForgottenBuffers();
        ALuint& buffer = _buffers[samples];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples->data(), static_cast<ALsizei>(std::span(*samples).size_bytes()),
                     kSampleRate);
        return buffer;
    }

    void DropForgottenBuffers() {
        std::erase_if(_buffers, [](const auto& entry) {
            if (entry.first.use_count() > 1) return false;
            alDeleteBuffers(1, &entry.second);
            return true;
        });
    }

    ALCcontext* _context;
    std::array<Voice, AudioOutput::kVoiceCount> _voices;
    std::map<SoundSamples, ALuint> _buffers;
};

class OpenAlLoopback : public OpenAlOutput<AudioLoopback> {
public:
    using OpenAlOutput::OpenAlOutput;

    void Render(std::span<float> samples) override {
        alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }
};

template <class Output>
std::shared_ptr<Output> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data()))
        return std::make_shared<Output>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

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
    return Open<OpenAlOutput<AudioOutput>>(alcOpenDevice(nullptr), {});
}

std::shared_ptr<AudioLoopback> OpenAudioLoopback() {
    return Open<OpenAlLoopback>(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
}

}  // namespace engine
