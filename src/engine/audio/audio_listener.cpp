/*
 * Adds the listener to the audio system while it is enabled, and forwards the volume there, so it
 * is shared and not kept per listener.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioListener::Describe(Type<AudioListener>& type) { type.Field<&AudioListener::_mixer>("mixer"); }

float AudioListener::Volume() { return Use<AudioSystem>().Volume(); }
void AudioListener::SetVolume(float volume) { Use<AudioSystem>().SetVolume(volume); }

void AudioListener::OnEnabled() { Use<AudioSystem>().AddListener(*this); }
void AudioListener::OnDisabled() { Use<AudioSystem>().RemoveListener(*this); }

}  // namespace engine
