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
class AudioSource : public Component, private SoundSettings {
public:
    static void Describe(Type<AudioSource>& type);

    /// A positional sound that needs no source.
    static void PlayAtPoint(Ref<AudioClip> clip, Vec3 position, float volumeScale = 1);

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    /// Plays its own clip from the start.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip once, over whatever else it is playing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    /// Plays a clip over and over, over whatever else it is playing, until `Stop`.
    void PlayLooping(Ref<AudioClip> clip);
    /// Stops its own clip and its one-shots.
    void Stop();
    /// The same with and without a sound device.
    bool IsPlaying() const;

    Ref<AudioClip> Clip() const { return _clip; }
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }
    bool IsLooping() const { return _loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }

    const SoundSettings& Settings() const { return *this; }
    float Volume() const { return volume; }
    void SetVolume(float level) { volume = Clamp01(level); }
    float Pitch() const { return pitch; }
    void SetPitch(float factor) { pitch = factor; }
    bool IsMuted() const { return mute; }
    void SetMuted(bool muted) { mute = muted; }
    void SetSpatialBlend(float blend) { spatialBlend = Clamp01(blend); }
    void SetMinDistance(float metres) { minDistance = metres; }
    void SetMaxDistance(float metres) { maxDistance = metres; }
    void SetMixer(Ref<AudioMixer> output) { mixer = output; }

private:
    friend class Type<AudioSource>;

    void PlayAtFullVolume(Ref<AudioClip> clip) { PlayOneShot(clip); }

    Ref<AudioClip> _clip;
    bool _loop = false;
    bool _playOnEnable = false;
};

}  // namespace engine
