/*
 * Describes the settings and operations of sources, and turns calls on them into requests to the
 * audio system. A source keeps no record here of what is sounding, so Stop and IsPlaying ask that
 * system. Its own clip is replaced when played again, while one-shots and loops passed in start
 * without stopping anything first.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace engine {
namespace {
constexpr float kPointSoundMinDistance = 6;  // Metres: hits across a street must still be heard.
}

void SoundSettings::Describe(Type<SoundSettings>& type) {
    type.Field<&SoundSettings::volume>("volume").Range(0, 1);
    type.Field<&SoundSettings::spatialBlend>("spatialBlend").Range(0, 1);
    type.Field<&SoundSettings::pitch>("pitch")
        .Field<&SoundSettings::mute>("mute")
        .Field<&SoundSettings::minDistance>("minDistance")
        .Field<&SoundSettings::maxDistance>("maxDistance")
        .Field<&SoundSettings::mixer>("mixer");
}

// The operation named PlayOneShot runs PlayAtFullVolume, not the method PlayOneShot, which also
// takes a volume scale.
void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<SoundSettings>()
        .Field<&AudioSource::_clip>("clip")
        .Field<&AudioSource::_loop>("loop")
        .Field<&AudioSource::_playOnEnable>("playOnEnable")
        .Operation<&AudioSource::Play>("Play")
        .Operation<&AudioSource::PlayDelayed>("PlayDelayed")
        .Operation<&AudioSource::PlayAtFullVolume>("PlayOneShot")
        .Operation<&AudioSource::PlayLooping>("PlayLooping")
        .Operation<&AudioSource::Stop>("Stop")
        .Operation<&AudioSource::SetVolume>("SetVolume");
}

void AudioSource::PlayAtPoint(Ref<AudioClip> clip, Vec3 position, float volumeScale) {
    // No source is given, so the request carries its own position and settings, fully spatial.
    Use<AudioSystem>().Start({.clip = clip,
                              .settings = {.spatialBlend = 1, .minDistance = kPointSoundMinDistance},
                              .position = position,
                              .volumeScale = volumeScale});
}

void AudioSource::OnEnabled() {
    if (_playOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
    // The old run ends at once, not when the delay is over, so there is silence in between.
    Use<AudioSystem>().StopOwnClip(*this);
    Use<AudioSystem>().Start({.clip = _clip, .source = this, .isOwnClip = true, .loop = _loop, .delay = seconds});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    Use<AudioSystem>().Start({.clip = clip, .source = this, .volumeScale = volumeScale});
}

void AudioSource::PlayLooping(Ref<AudioClip> clip) {
    // Not marked as the source's own clip, and it loops whatever `_loop` says.
    Use<AudioSystem>().Start({.clip = clip, .source = this, .loop = true});
}

void AudioSource::Stop() { Use<AudioSystem>().StopAll(*this); }

bool AudioSource::IsPlaying() const { return Use<AudioSystem>().IsPlaying(*this); }

}  // namespace engine
