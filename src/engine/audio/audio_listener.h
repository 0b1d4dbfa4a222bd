#pragma once
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// The ears: positional sounds are heard from the listener that was enabled last.
class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);

    /// Scales every sound, 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    void OnEnabled() override;
    void OnDisabled() override;

    /// The mixer of the positional sounds that name none.
    Ref<AudioMixer> Mixer() const { return _mixer; }

private:
    Ref<AudioMixer> _mixer;
};

}  // namespace engine
