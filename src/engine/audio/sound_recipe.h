#pragma once
#include <string>
#include <vector>

#include "engine/content/type.h"

namespace engine {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

/// Frequencies in hertz, evenly spread over a layer's length.
using Sweep = std::vector<float>;

/// One oscillator with its envelope and filters; see docs/content/sound.md.
struct SoundLayer {
    static void Describe(Type<SoundLayer>& type);

    Wave wave = Wave::Sine;
    float start = 0;      ///< Beats.
    float length = 0.2f;  ///< Seconds.
    float gain = 1;

    float attack = 0.002f;  ///< Seconds.
    float hold = 0;         ///< The share of the time after the attack that stays at full level.
    float decay = 2;        ///< The power to which the straight fade is raised.

    Sweep pitch = {440};
    Sweep lowPass, bandPass, highPass;
    float resonance = 0.7f;
    std::vector<float> vowel;  ///< Formants, in hertz.
    float drive = 0;
    Vec2 vibrato;  ///< Hertz, semitones.
    Vec2 tremolo;  ///< Hertz, depth.
    Vec2 metal;    ///< The ratio and the amount of frequency modulation.

    std::vector<std::string> notes;
    float step = 0.25f;  ///< Beats from one word of `notes`, or one repeat, to the next.
    int repeat = 1;
};

struct SoundRecipe {
    static void Describe(Type<SoundRecipe>& type);

    std::vector<SoundLayer> layers;
    float peak = 0.7f;  ///< The loudest sample, up to 1.
    float reverb = 0;
    Vec2 echo;         ///< Seconds, feedback.
    float tempo = 60;  ///< Beats a minute.
    float loop = 0;    ///< Beats; 0 for a sound that dies away.
};

}  // namespace engine
