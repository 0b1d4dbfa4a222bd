#pragma once
#include "player/surfaces/surface_info.h"

namespace engine {
class ParticleSystem;
}

namespace Vantor::Surfaces {

/// The pooled object that plays one surface's sound and particles.
class SurfaceEffect : public engine::Component {
public:
    static void Describe(engine::Type<SurfaceEffect>& type);

    /// Only the first call counts.
    void Init(const SoundPlayer& audio, engine::Ref<engine::Template> visual);
    void Play(float audioVolume);

private:
    SoundPlayer m_Audio;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    engine::Ref<engine::AudioSource> m_AudioSource;
    bool m_Initialized = false;
};

/// Plays a sound that all effects of one name share, so that they avoid repeating each other.
class EffectAudio : public engine::Component {
public:
    static void Describe(engine::Type<EffectAudio>& type);

    void Wake() override { Shared(); }
    void PlayAudio3D(float volume);
    void PlayAudio2D(float volume);

private:
    /// Its own, if it is the first of its name to ask.
    SoundPlayer& Shared() const;

    std::string m_EffectName;
    SoundPlayer m_SoundPlayer;
};

}  // namespace Vantor::Surfaces
