#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/sound_recipe.h"
#include "engine/content/asset.h"

namespace engine {

using SoundSamples = std::shared_ptr<const std::vector<int16_t>>;

/// A sound, synthesised from its recipe when it is first heard.
class AudioClip : public Asset {
public:
    static void Describe(Type<AudioClip>& type);

    void OnEdited() override;

    /// Seconds, at pitch 1.
    float Length() const { return _length; }
    const SoundSamples& Samples();

private:
    SoundRecipe _recipe;
    float _length = 0;
    SoundSamples _samples;
};

}  // namespace engine
