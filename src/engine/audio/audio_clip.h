#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_recipe.h"
#include "engine/content/asset.h"

namespace engine {

/// A sound, synthesised from its recipe when it is first heard.
class AudioClip : public Asset, public SoundRecipe {
public:
    static void Describe(Type<AudioClip>& type);

    void OnEdited() override;

    /// Seconds, at pitch 1.
    float Length() const { return _length; }
    const SoundSamples& Samples();

private:
    float _length = 0;
    SoundSamples _samples;
};

}  // namespace engine
