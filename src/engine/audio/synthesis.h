#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

/// The recipe's length in seconds, worked out without making the sound.
float Duration(const SoundRecipe& recipe);

/// What making the sound takes, in seconds: how long it rings before a loop folds it onto its
/// beginning, and all its strikes end to end.
struct SoundWork {
    float ringing = 0;
    float struck = 0;
};
SoundWork WorkOf(const SoundRecipe& recipe);

/// Makes the sound. The same recipe always gives the same samples.
std::vector<int16_t> Synthesise(const SoundRecipe& recipe);

}  // namespace engine
