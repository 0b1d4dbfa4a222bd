#include "engine/audio/audio_clip.h"

#include "engine/audio/synthesis.h"

namespace engine {
namespace {

constexpr float kLongestClipSeconds = 180;
// Each second of a strike is mixed on its own, so this bounds the time that making a sound takes.
constexpr float kMostStruckSeconds = 3600;

void CheckFrequencies(const SoundLayer& layer) {
    if (layer.pitch.empty()) throw ContentError("a layer's pitch must not be empty");
    for (const Sweep* sweep : {&layer.pitch, &layer.lowPass, &layer.bandPass, &layer.highPass, &layer.vowel}) {
        if (std::ranges::any_of(*sweep, [](float hertz) { return hertz <= 0; })) {
            throw ContentError("frequencies must be above 0");
        }
    }
}

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) { type.Base<SoundRecipe>(); }

void AudioClip::OnEdited() {
    for (const SoundLayer& layer : layers) CheckFrequencies(layer);
    if (echo.x < 0 || echo.y >= 1) throw ContentError("an echo must come later and die away");
    // The notes are read here even for a loop, whose length doesn't need them, so that a wrong one is
    // blamed on its file rather than found when the sound is first heard.
    const SoundWork work = WorkOf(*this);
    _length = Duration(*this);
    if (!(_length <= kLongestClipSeconds && work.ringing <= kLongestClipSeconds)) {
        throw ContentError("the sound is too long");
    }
    if (!(work.struck <= kMostStruckSeconds)) throw ContentError("the sound has too many notes");
    _samples.reset();
}

const SoundSamples& AudioClip::Samples() {
    if (!_samples) _samples = std::make_shared<const std::vector<int16_t>>(Synthesise(*this));
    return _samples;
}

}  // namespace engine
