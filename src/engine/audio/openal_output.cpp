#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/streamed_source.h"

namespace engine {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(2);
constexpr size_t kUsualPeriodFrames = 1024;  // For a device that doesn't say.

/// The machine's speakers, fed by a thread of their own.
class StreamedOutput : public AudioOutput {
public:
    StreamedOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        _source.emplace(PeriodFrames());
        _feeder = std::jthread([this](const std::stop_token& stop) { Feed(stop); });
    }

    ~StreamedOutput() override {
        _feeder.request_stop();
        _feeder.join();
        _source.reset();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Play(size_t voice, const SoundSamples& samples, bool loop, const Levels& levels) override {
        _source->Play(voice, samples, loop, levels);
    }
    void Adjust(size_t voice, const Levels& levels) override { _source->Adjust(voice, levels); }
    void Stop(size_t voice) override { _source->Stop(voice); }

private:
    /// The device mixes this many frames at a time, `refresh` times a second.
    size_t PeriodFrames() const {
        ALCint refresh = 0;
        alcGetIntegerv(_device, ALC_REFRESH, 1, &refresh);
        return refresh > 0 ? (kSampleRate + refresh - 1) / refresh : kUsualPeriodFrames;
    }

    bool IsConnected() const {
        ALCint connected = ALC_TRUE;  // Stays so where the device can't tell.
        alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
        return connected == ALC_TRUE;
    }

    void Feed(const std::stop_token& stop) {
        while (!stop.stop_requested() && _source->Feed(IsConnected())) std::this_thread::sleep_for(kPollInterval);
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::optional<StreamedSource> _source;
    std::jthread _feeder;
};

void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

/// Quiets the complaints that OpenAL, and ALSA under it, print about each kind of device that the machine
/// lacks: OpenAL's by its log level and ALSA's by its error handler, unless the user has asked for OpenAL's.
void QuietSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {  // Left open: OpenAL opens it too.
        using SetHandler = int (*)(decltype(&IgnoreAlsa));
        if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsa);
    }
}

}  // namespace

std::shared_ptr<AudioOutput> OpenAudioDevice() {
    QuietSoundLibraries();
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
