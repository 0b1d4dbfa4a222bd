/*
 * Turns a recipe into one channel of 16-bit samples. Each strike of a layer runs an oscillator
 * through the layer's filters, its envelope and its distortion, and is added to a common mix of
 * floats. Echo, reverb, centring and the end fade then work on the whole mix, a loop folds its
 * tail back, and scaling to the peak comes last. The noise is seeded from the recipe alone, so a
 * recipe gives the same samples each time.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/audio/score.h"

namespace engine {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
constexpr int kControlBlock = 16;  // Samples between two readings of a sweep.
constexpr float kVowelResonance = 6.0f;
constexpr float kEchoTailRepeats = 4.0f;
constexpr float kEchoCutOff = 2000.0f;  // Hertz, of the low-pass that each repeat goes through.
constexpr float kReverbTailSeconds = 0.8f;
constexpr float kEndFadeSeconds = 0.004f;  // Keeps a cut-off tail from clicking.
// Hertz: distortion and lopsided strikes leave the mix off centre, which would thump as each sound
// starts and stops and leave other sounds less room. Far below the lowest note of any recipe.
constexpr float kSteadyCutOff = 10.0f;

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

/// The points of a sweep are evenly spaced in time, and glide by equal musical intervals.
float SweepAt(const Sweep& sweep, float progress) {
    // For 440 to 880 Hz, a progress of 0.5 gives 440 * 2^0.5, about 622 Hz. A single point holds
    // throughout, and a progress of 1 or more gives the last point. The sweep must not be empty.
    const float place = progress * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    void Tune(float hertz, float resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cut-off is held below
        // that.
        _slope = std::tan(kTurn / 2.0f * std::min(hertz / kRate, 0.45f));
        _damping = 1.0f / resonance;
        _feedback = 1.0f / (1.0f + _slope * (_slope + _damping));
    }

    // Call it once for each sample in order, as the two states carry the filter's memory. The
    // three bands add up to the input, and the middle one is scaled by the damping so that its
    // peak stays level whatever the resonance.
    Bands Split(float input) {
        const float band = _feedback * (_bandState + _slope * (input - _lowState));
        const float low = _lowState + _slope * band;
        _bandState = 2.0f * band - _bandState;
        _lowState = 2.0f * low - _lowState;
        return {low, band * _damping, input - _damping * band - low};
    }

private:
    float _slope = 0, _damping = 0, _feedback = 0, _bandState = 0, _lowState = 0;
};

class Oscillator {
public:
    // Layers get consecutive seeds; the multiplication spreads them apart.
    explicit Oscillator(uint32_t seed) : _noise(seed * 2654435761u + 1u) {}

    /// `step` is the frequency in cycles per sample.
    float Next(const SoundLayer& layer, float step, float brightness) {
        _phase += step;
        const bool wrapped = _phase >= 1.0f;
        // Keeps the phase from 0 up to 1, even when a step is longer than a cycle.
        _phase -= std::floor(_phase);
        switch (layer.wave) {
            case Wave::Sine:
                // The brightness is the strike's current level, so the metallic overtones die away
                // along with the sound.
                return std::sin(kTurn * _phase + Overtone(layer, step) * brightness);
            case Wave::Triangle:
                return 1.0f - 4.0f * std::abs(_phase - 0.5f);
            case Wave::Saw:
                return Saw(_phase, step);
            case Wave::Square:
                // Two ramps half a cycle apart leave a square: at phase 0.25 it is -0.5 - 0.5 =
                // -1, at 0.75 it is 1.
                return Saw(_phase, step) - Saw(std::fmod(_phase + 0.5f, 1.0f), step);
            case Wave::Noise:
                return Random();
            case Wave::Crackle:
                // A new random value at each turn of the phase, held until the next, so the pitch
                // sets how often it changes.
                return wrapped ? _held = Random() : _held;
        }
        return 0.0f;
    }

private:
    /// Rounded off at its jump, which would otherwise fold back as a whistle.
    static float Saw(float phase, float step) {
        const float ramp = 2.0f * phase - 1.0f;
        // It is 1 at the jump and 0 a sample away from it. At the jump the correction takes the
        // ramp from -1 or 1 to 0, so both sides meet there.
        const float nearness = 1.0f - std::min(phase, 1.0f - phase) / step;
        return nearness > 0.0f ? ramp - std::copysign(nearness * nearness, ramp) : ramp;
    }

    float Overtone(const SoundLayer& layer, float step) {
        if (layer.metal.y == 0.0f) return 0.0f;
        _overtonePhase += step * layer.metal.x;
        _overtonePhase -= std::floor(_overtonePhase);
        return layer.metal.y * std::sin(kTurn * _overtonePhase);
    }

    float Random() {
        _noise = _noise * 1664525u + 1013904223u;
        // Read as signed and divided by 2^31, which gives -1 to 1.
        return static_cast<float>(static_cast<int32_t>(_noise)) / 2147483648.0f;
    }

    uint32_t _noise;
    float _phase = 0, _overtonePhase = 0, _held = 0;
};

/// The filters and the distortion of one layer.
class Tone {
public:
    // Keeps a reference to the layer, which must outlive it. Formants stay put and are tuned once
    // here; the swept filters need a call to Tune before the first sample.
    explicit Tone(const SoundLayer& layer) : _layer(layer), _vowel(layer.vowel.size()) {
        for (size_t i = 0; i < _vowel.size(); ++i) _vowel[i].Tune(layer.vowel[i], kVowelResonance);
    }

    void Tune(float progress) {
        const auto tune = [&](Filter& filter, const Sweep& sweep) {
            if (!sweep.empty()) filter.Tune(SweepAt(sweep, progress), _layer.resonance);
        };
        tune(_low, _layer.lowPass);
        tune(_band, _layer.bandPass);
        tune(_high, _layer.highPass);
    }

    // The formants work side by side and their bands are summed; the other filters follow one
    // after another. An empty sweep leaves its filter out.
    float Shape(float sample) {
        if (!_vowel.empty()) {
            float voiced = 0.0f;
            for (Filter& formant : _vowel) voiced += formant.Split(sample).band;
            sample = voiced;
        }
        if (!_layer.lowPass.empty()) sample = _low.Split(sample).low;
        if (!_layer.bandPass.empty()) sample = _band.Split(sample).band;
        if (!_layer.highPass.empty()) sample = _high.Split(sample).high;
        return sample;
    }

private:
    const SoundLayer& _layer;
    Filter _low, _band, _high;
    std::vector<Filter> _vowel;
};

float Envelope(const SoundLayer& layer, float time, float length) {
    // At most half the strike, so that a short one still has time to fade. With a length of 1, an
    // attack of 0.2, a hold of 0.5 and a decay of 2, the level is full until 0.6 and down to 0.25
    // at 0.8.
    const float attack = std::min(layer.attack, length / 2.0f);
    if (time < attack) return time / attack;
    const float fadeStart = attack + layer.hold * (length - attack);
    if (time <= fadeStart) return 1.0f;
    // The level is read a block ahead, so the time can pass the end; the bound keeps a negative
    // number out of the power.
    return std::pow(std::max(0.0f, (length - time) / (length - fadeStart)), layer.decay);
}

/// One strike of a layer, its pitch sweep multiplied by `transposition`.
std::vector<float> RenderStrike(const SoundLayer& layer, float length, float transposition, uint32_t seed) {
    std::vector<float> samples(SampleCount(length));
    Oscillator oscillator(seed);
    Tone tone(layer);
    // Without an attack it starts at full level, or the first block would ramp up from silence.
    float level = layer.attack > 0.0f ? 0.0f : 1.0f;
    for (size_t block = 0; block < samples.size(); block += kControlBlock) {
        const float time = static_cast<float>(block) / kRate;
        const float vibrato = layer.vibrato.y * std::sin(kTurn * layer.vibrato.x * time);
        const float hertz = SweepAt(layer.pitch, time / length) * transposition * std::exp2(vibrato / 12.0f);
        // A depth of 0.5 swings the level between 1 and 0.5, starting from 1.
        const float tremolo = 1.0f - layer.tremolo.y * (0.5f - 0.5f * std::cos(kTurn * layer.tremolo.x * time));
        // Read at the end of the block and approached in equal steps, so that the level doesn't
        // jump from block to block.
        const float nextLevel = Envelope(layer, time + kControlBlock / kRate, length) * tremolo;
        const float levelStep = (nextLevel - level) / kControlBlock;
        tone.Tune(time / length);
        for (size_t i = block; i < std::min(block + kControlBlock, samples.size()); ++i) {
            level += levelStep;
            // The level comes after the filters, so their ringing fades too, and before the
            // distortion, so loud parts are distorted more than quiet ones.
            const float sample = tone.Shape(oscillator.Next(layer, hertz / kRate, level)) * level;
            samples[i] = layer.drive > 0.0f ? std::tanh(sample * layer.drive) : sample;
        }
    }
    return samples;
}

void MixLayer(const SoundRecipe& recipe, const SoundLayer& layer, uint32_t seed, std::vector<float>& mix) {
    // A tune is the same few notes over and over.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Strike& strike : Strikes(recipe, layer)) {
        // Strikes of equal length and transposition share one rendering, which holds because they
        // also share the layer's seed.
        auto [entry, isNew] = rendered.try_emplace({strike.length, strike.transposition});
        if (isNew) entry->second = RenderStrike(layer, strike.length, strike.transposition, seed);
        size_t place = SampleCount(strike.time);
        // Time and length are rounded separately, so a strike can end past the size first
        // reckoned: 1.5 and 1.5 samples take up 2 + 2, not 3.
        mix.resize(std::max(mix.size(), place + entry->second.size()));
        for (const float sample : entry->second) mix[place++] += sample * layer.gain;
    }
}

/// Each repeat comes back duller than the one before, as from a far wall: repeats of the whole band
/// ring like a tin can.
void AddEcho(std::span<float> mix, float seconds, float feedback) {
    // At least one sample, since the loop must read behind the place that it writes.
    const size_t delay = std::max<size_t>(SampleCount(seconds), 1);
    const float dulling = 1.0f - std::exp(-kTurn * kEchoCutOff / kRate);
    float echo = 0.0f;
    for (size_t i = delay; i < mix.size(); ++i) {
        // Reads a mix that already holds earlier repeats, so each is repeated in turn: a feedback
        // of 0.5 brings the second down to a quarter or less.
        echo += (mix[i - delay] - echo) * dulling;
        mix[i] += echo * feedback;
    }
}

/// Damped echoes of unrelated lengths, which blur into a room.
void AddReverb(std::vector<float>& mix, float amount) {
    constexpr std::array kWallSeconds{0.0233f, 0.0297f, 0.0371f, 0.0411f, 0.0479f, 0.0563f};
    constexpr float kWallDamping = 0.45f;
    // Every wall hears the dry sound; fed from the mix, each would also echo the walls before it.
    const std::vector<float> dry = mix;
    for (const float seconds : kWallSeconds) {
        // Chosen so that the loops fall to a thousandth in the tail's time, whatever their length:
        // the shortest wall keeps about 0.82 at each pass. The damping takes high tones away
        // sooner.
        const float feedback = std::pow(0.001f, seconds / kReverbTailSeconds);
        std::vector<float> line(SampleCount(seconds));
        float damped = 0.0f;
        for (size_t i = 0, tap = 0; i < mix.size(); ++i, tap = tap + 1 < line.size() ? tap + 1 : 0) {
            // Reads the oldest sample of the ring before the next line overwrites it, which makes
            // the delay the full length of the line.
            damped += (line[tap] - damped) * kWallDamping;
            line[tap] = dry[i] - damped * feedback;
            mix[i] += damped * amount * 2.0f / kWallSeconds.size();
        }
    }
}

/// What rings on past the end of a loop sounds over its beginning.
void WrapAround(std::vector<float>& mix, size_t length) {
    // With a loop of 1000 samples, sample 2100 is added to sample 100. A mix shorter than the loop
    // is filled up with silence.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

/// Takes away what the mix holds off centre, with a one-pole high-pass filter.
void Centre(std::span<float> mix) {
    const float keep = std::exp(-kTurn * kSteadyCutOff / kRate);
    float input = 0.0f, output = 0.0f;
    for (float& sample : mix) {
        output = sample - input + keep * output;
        // Leaves the filtered sample in the mix and keeps the unfiltered one, which the next step
        // needs.
        input = std::exchange(sample, output);
    }
}

void FadeEnd(std::span<float> mix) {
    const size_t length = std::min(SampleCount(kEndFadeSeconds), mix.size());
    for (size_t i = 0; i < length; ++i) {
        // Counts back from the end, so the very last sample becomes 0.
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

std::vector<int16_t> ScaleToPeak(std::span<const float> mix, float peak) {
    // Above zero, so that a silent mix is not divided by 0.
    float loudest = 1e-6f;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    const float scale = peak * INT16_MAX / loudest;
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [&](float sample) { return static_cast<int16_t>(sample * scale); });
    return samples;
}

}  // namespace

SoundWork WorkOf(const SoundRecipe& recipe) {
    SoundWork work;
    for (const SoundLayer& layer : recipe.layers) {
        for (const Strike& strike : Strikes(recipe, layer)) {
            // The latest end of any strike, as layers may overlap, whereas the sum below counts
            // each strike in full.
            work.ringing = std::max(work.ringing, strike.time + strike.length);
            work.struck += strike.length;
        }
    }
    // An echo of 0.3 seconds with reverb adds 1.2 + 0.8 = 2 seconds.
    work.ringing += recipe.echo.x * kEchoTailRepeats + (recipe.reverb > 0 ? kReverbTailSeconds : 0);
    return work;
}

float Duration(const SoundRecipe& recipe) {
    // A loop lasts its beats, whatever rings on past them: 8 beats at a tempo of 120 are 4
    // seconds.
    return recipe.loop > 0.0f ? recipe.loop * SecondsPerBeat(recipe) : WorkOf(recipe).ringing;
}

std::vector<int16_t> Synthesise(const SoundRecipe& recipe) {
    // Includes room for the tails, since the echo and the reverb don't lengthen the mix.
    std::vector<float> mix(SampleCount(WorkOf(recipe).ringing));
    uint32_t seed = static_cast<uint32_t>(mix.size());
    for (const SoundLayer& layer : recipe.layers) MixLayer(recipe, layer, ++seed, mix);
    if (recipe.echo.y > 0.0f) AddEcho(mix, recipe.echo.x, recipe.echo.y);
    if (recipe.reverb > 0.0f) AddReverb(mix, recipe.reverb);
    Centre(mix);
    // After the centring, which would shift the end away from 0 again, and before the wrapping, so
    // that a loop's tail fades out where it stops and the seam itself is not faded.
    FadeEnd(mix);
    if (recipe.loop > 0.0f) WrapAround(mix, std::max<size_t>(SampleCount(Duration(recipe)), 1));
    // Last, because the wrapped tail can raise the loudest sample.
    return ScaleToPeak(mix, recipe.peak);
}

}  // namespace engine
