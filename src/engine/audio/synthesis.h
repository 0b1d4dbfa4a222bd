#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

/// The recipe's length in seconds, worked out without making the sound.
float Duration(const SoundRecipe& recipe);

/// Makes the sound. The same recipe always gives the same samples.
std::vector<int16_t> Synthesise(const SoundRecipe& recipe);

}  // namespace engine
