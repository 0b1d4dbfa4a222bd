/*
 * Adds the clip, mixer, listener and source types to the given registry.
 */
#include "engine/register.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioClip, AudioMixer, AudioListener, AudioSource>(); }

}  // namespace engine
