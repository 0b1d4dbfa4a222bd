#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// How a sound is heard.
struct SoundSettings {
    float volume = 1;
    float pitch = 1;  ///< Also its speed; at 0 it is held.
    bool mute = false;
    float spatialBlend = 0;   ///< 0 is 2D, 1 positional.
    float minDistance = 1;    ///< Metres within which it is at full volume; it halves at twice this.
    float maxDistance = 500;  ///< Metres beyond which it gets no quieter.
    Ref<AudioMixer> mixer;

    static void Describe(Type<SoundSettings>& type);
};

/// Plays clips from its object, in real time. What it plays follows its settings, and stops when
/// it is disabled; a disabled source plays nothing. An empty clip is ignored.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// A positional sound that needs no source. It follows the mixer "sounds/mixer".
    static void PlayAtPoint(Ref<AudioClip> clip, Vec3 position, float volume = 1);

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    /// Plays its own clip from the start.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip once, over whatever else it is playing.
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
    /// Stops its own clip and its one-shots.
    void Stop();
    /// The same with and without a sound device.
    bool IsPlaying() const;

    Ref<AudioClip> Clip() const { return _clip; }
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }
    bool IsLooping() const { return _loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }

    const SoundSettings& Settings() const { return _settings; }
    float Volume() const { return _settings.volume; }
    void SetVolume(float volume) { _settings.volume = Clamp01(volume); }
    float Pitch() const { return _settings.pitch; }
    void SetPitch(float pitch) { _settings.pitch = pitch; }
    bool IsMuted() const { return _settings.mute; }
    void SetMuted(bool muted) { _settings.mute = muted; }
    void SetSpatialBlend(float blend) { _settings.spatialBlend = Clamp01(blend); }
    void SetMinDistance(float metres) { _settings.minDistance = metres; }
    void SetMaxDistance(float metres) { _settings.maxDistance = metres; }
    void SetMixer(Ref<AudioMixer> mixer) { _settings.mixer = mixer; }

private:
    void PlayAtFullVolume(Ref<AudioClip> clip) { PlayOneShot(clip); }

    Ref<AudioClip> _clip;
    bool _loop = false;
    bool _playOnEnable = false;
    SoundSettings _settings;
};

}  // namespace engine
