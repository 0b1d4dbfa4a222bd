#include "engine/audio/voice_mixer.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr size_t kGlideFrames = 64;
// A sound in the middle is heard at this level in each ear, 4.5 dB under its samples, which leaves a
// few sounds room before the limiter; to one side it is louder in that ear, at the same power.
constexpr float kMiddleLevel = 0.5957f;
constexpr float kSideLevel = kMiddleLevel * std::numbers::sqrt2_v<float>;
constexpr float kFadeStep = 1.0f / VoiceMixer::kFadeFrames;
}  // namespace

VoiceMixer::Gains VoiceMixer::GainsOf(const Levels& levels) {
    const float angle = std::numbers::pi_v<float> / 4 * (1 + std::clamp(levels.pan, -1.0f, 1.0f));
    return {levels.gain * kSideLevel * std::cos(angle), levels.gain * kSideLevel * std::sin(angle)};
}

void VoiceMixer::Play(size_t index, const SoundSamples& samples, bool loop, const Levels& levels) {
    Stop(index);
    Voice& voice = _voices[index];
    voice = {.samples = samples, .loop = loop};
    Adjust(index, levels);
    voice.gains = voice.wanted;
    voice.level = voice.held ? 0 : 1;
}

void VoiceMixer::Adjust(size_t index, const Levels& levels) {
    Voice& voice = _voices[index];
    voice.held = levels.pitch <= 0;
    // A held voice goes on at its last speed while it fades out.
    if (!voice.held) voice.step = levels.pitch;
    voice.fade = voice.held ? -kFadeStep : kFadeStep;
    voice.wanted = GainsOf(levels);
}

void VoiceMixer::Stop(size_t index) {
    Voice& voice = _voices[index];
    if (voice.samples && voice.level > 0) {
        Voice& ending = *std::ranges::min_element(
            _endings, {}, [](const Voice& other) { return other.samples ? other.level : -1.0f; });
        ending = std::move(voice);
        ending.held = false;
        ending.fade = -kFadeStep;
    }
    voice = {};
}

void VoiceMixer::Render(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    for (auto* voices : {&_voices, &_endings}) {
        for (Voice& voice : *voices) {
            for (size_t start = 0; voice.samples && start < samples.size(); start += 2 * kGlideFrames) {
                Mix(voice, samples.subspan(start, std::min(2 * kGlideFrames, samples.size() - start)));
            }
        }
    }
    _limiter.Process(samples);
}

/// Reads between samples along a straight line, glides the gains to the wanted ones, and fades.
void VoiceMixer::Mix(Voice& voice, std::span<float> block) {
    if (voice.held && voice.level <= 0) return;
    const std::vector<int16_t>& samples = *voice.samples;
    const size_t frames = block.size() / 2;
    const float leftStep = (voice.wanted.left - voice.gains.left) / static_cast<float>(frames);
    const float rightStep = (voice.wanted.right - voice.gains.right) / static_cast<float>(frames);
    const auto count = static_cast<double>(samples.size());
    for (size_t frame = 0; frame < frames; ++frame) {
        if (voice.place >= count) {
            if (!voice.loop || samples.empty()) {
                voice.samples.reset();
                return;
            }
            voice.place = std::fmod(voice.place, count);
        }
        const auto index = static_cast<size_t>(voice.place);
        const size_t next = index + 1 < samples.size() ? index + 1 : 0;
        const float after = next > 0 || voice.loop ? samples[next] : 0.0f;
        const auto share = static_cast<float>(voice.place - static_cast<double>(index));
        voice.level = std::clamp(voice.level + voice.fade, 0.0f, 1.0f);
        const float sample = (samples[index] + (after - samples[index]) * share) / INT16_MAX * voice.level;
        voice.gains.left += leftStep;
        voice.gains.right += rightStep;
        block[2 * frame] += sample * voice.gains.left;
        block[2 * frame + 1] += sample * voice.gains.right;
        voice.place += voice.step;
        if (voice.level <= 0 && voice.fade < 0) {
            if (!voice.held) voice.samples.reset();
            return;
        }
    }
    voice.gains = voice.wanted;
}

}  // namespace engine
