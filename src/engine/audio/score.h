#pragma once
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

/// One sounding of a layer.
struct Strike {
    float time = 0.0f;           ///< Seconds from the start of the clip.
    float length = 0.0f;         ///< Seconds.
    float transposition = 1.0f;  ///< Factor on the layer's pitch.
};

inline float SecondsPerBeat(const SoundRecipe& recipe) { return 60.0f / recipe.tempo; }

/// When a layer sounds, and at which pitches. Throws on a word of its notes that it cannot read.
std::vector<Strike> Strikes(const SoundRecipe& recipe, const SoundLayer& layer);

}  // namespace engine
