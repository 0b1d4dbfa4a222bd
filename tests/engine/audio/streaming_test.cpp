#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/streamed_source.h"
#include "support/test_game.h"

using namespace engine;

namespace {

/// OpenAL's loopback device, which mixes only when asked to, a period at a time as a sound card would.
class LoopbackDevice {
public:
    LoopbackDevice() : _device(alcLoopbackOpenDeviceSOFT(nullptr)) {
        const std::array<ALCint, 7> attributes{ALC_FREQUENCY,
                                               kSampleRate,
                                               ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               0};
        _context = alcCreateContext(_device, attributes.data());
        alcMakeContextCurrent(_context);
    }
    ~LoopbackDevice() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    /// Left and right in turn.
    std::vector<float> Mix(size_t frames) {
        std::vector<float> samples(2 * frames);
        alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(frames));
        return samples;
    }

private:
    ALCdevice* _device;
    ALCcontext* _context = nullptr;
};

const SoundSamples kSteady = std::make_shared<const std::vector<int16_t>>(kSampleRate, 16000);

}  // namespace

// A feeder whose every other turn comes a whole period late, at short, usual and long periods: once the
// steady sound is heard, the device mixes it without a break.
TEST(StreamedSource, AFeederAPeriodLateLeavesNoGap) {
    for (const size_t period : {256, 1024, 4096}) {
        LoopbackDevice device;
        StreamedSource source(period);
        // What a sound is late by: two periods and a buffer, or 50 ms where those are shorter.
        EXPECT_LE(source.QueueFrames(), std::max<size_t>(2 * period + StreamedSource::kBufferFrames, kSampleRate / 20))
            << period;
        source.Play(0, kSteady, true, {});
        bool heard = false;
        size_t silent = 0;
        for (int turn = 0; turn < 40; ++turn) {
            if (turn % 2 == 0) source.Feed(true);
            for (const float sample : device.Mix(period)) {
                heard |= sample != 0;
                silent += heard && sample == 0;
            }
        }
        EXPECT_TRUE(heard) << period;
        EXPECT_EQ(silent, 0u) << period;
    }
}

TEST(StreamedSource, ALostDeviceIsToldOfOnceAndThenSilent) {
    TestGame game;
    LoopbackDevice device;
    StreamedSource source(1024);
    source.Play(0, kSteady, true, {});
    EXPECT_TRUE(source.Feed(true));
    EXPECT_TRUE(game.Warnings().empty());

    EXPECT_FALSE(source.Feed(false));
    source.Adjust(0, {.gain = 0.5f});
    source.Stop(0);
    source.Play(0, kSteady, true, {});
    EXPECT_EQ(game.Warnings().size(), 1u);
    EXPECT_THAT(device.Mix(source.QueueFrames()), testing::Each(0.0f));
}
