/*
 * Plays sounds and particles in two separate ways. A SurfaceEffect is prepared once by Init, which
 * gathers its audio source and particle systems, and each Play then sets them all off. An
 * EffectAudio keeps no player of its own in use, but looks one up by effect name in a map that all
 * instances share.
 */
#include "player/surfaces/surface_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/run_scoped.h"
#include "engine/render/particle_system.h"

namespace Vantor::Surfaces {

namespace {

constexpr float kFullVolumeDistance = 8;  // Metres: hits must be heard across a firing range.

}  // namespace

// All of its state is described, so that the pool's copies come out initialised.
void SurfaceEffect::Describe(engine::Type<SurfaceEffect>& type) {
    type.Field<&SurfaceEffect::m_Audio>("m_Audio")
        .Field<&SurfaceEffect::m_Particles>("m_Particles")
        .Field<&SurfaceEffect::m_AudioSource>("m_AudioSource")
        .Field<&SurfaceEffect::m_Initialized>("m_Initialized");
}

void SurfaceEffect::Init(const SoundPlayer& audio, engine::Ref<engine::Template> visual) {
    if (m_Initialized) return;
    m_Audio = audio;
    m_AudioSource = Object().Add<engine::AudioSource>([](engine::AudioSource& source) {
        source.SetSpatialBlend(1);
        source.SetMinDistance(kFullVolumeDistance);
    });
    // The visual has to exist before the particle systems are collected, or its own would be
    // missing from the list. Without a visual, the effect is its sound plus any particle systems
    // already on the object.
    if (visual) visual->Instantiate(Object().WorldPose(), Object());
    // Inactive ones are included because SurfaceManager calls Init on a prototype that it has
    // already deactivated.
    m_Particles = Object().GetAllInChildren<engine::ParticleSystem>(engine::Inactive::Include);
    m_Initialized = true;
}

void SurfaceEffect::Play(float audioVolume) {
    if (!m_Initialized) return engine::LogError("Trying to play a surface effect, but it's not initialized!");
    m_Audio.Play(m_AudioSource, audioVolume);
    for (const engine::Ref<engine::ParticleSystem>& particles : m_Particles) particles->Play();
}

void EffectAudio::Describe(engine::Type<EffectAudio>& type) {
    type.Field<&EffectAudio::m_EffectName>("m_EffectName")
        .Field<&EffectAudio::m_SoundPlayer>("m_SoundPlayer")
        .Operation<&EffectAudio::PlayAudio3D>("PlayAudio3D")
        .Operation<&EffectAudio::PlayAudio2D>("PlayAudio2D");
}

SoundPlayer& EffectAudio::Shared() const {
    static engine::RunScoped<std::map<std::string, SoundPlayer>> playersByName;
    // try_emplace leaves an existing entry alone, so the first component of a name supplies the
    // player and later ones use it in place of theirs. The returned reference stays valid as names
    // are added, since a std::map doesn't move its elements.
    return playersByName->try_emplace(m_EffectName, m_SoundPlayer).first->second;
}

void EffectAudio::PlayAudio3D(float volume) {
    Shared().PlayAtPosition(ItemSelection::Method::RandomExcludeLast, Object().Position(), volume);
}

void EffectAudio::PlayAudio2D(float volume) { Shared().Play2D(ItemSelection::Method::RandomExcludeLast, volume); }

}  // namespace Vantor::Surfaces
