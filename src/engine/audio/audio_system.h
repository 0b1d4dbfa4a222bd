#pragma once
#include <array>
#include <optional>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/system.h"

namespace engine {

/// Keeps time for every playing sound, and tells the output, if there is one, how each is heard.
class AudioSystem : public System {
public:
    struct Sound {
        Ref<AudioClip> clip;
        Ref<AudioSource> source;  ///< Keeps `settings` and `position` up to date, when there is one.
        SoundSettings settings;
        Vec3 position;
        float volumeScale = 1;
        bool isOwnClip = false;  ///< Not a one-shot.
        bool loop = false;
        float delay = 0;   ///< Real seconds still to wait.
        float played = 0;  ///< Seconds of the clip.
        bool sounding = false;
    };

    AudioSystem();
    ~AudioSystem() override;

    /// With every voice busy, it takes the place of the sound nearest to its end; loops are spared.
    void Start(const Sound& sound);
    void StopOwnClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void AddListener(AudioListener& listener) { _listeners.push_back(listener); }
    void RemoveListener(AudioListener& listener) { std::erase(_listeners, &listener); }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    /// Silences every sound where it is, and holds back those that are due, until it is let go.
    void SetPaused(bool paused) { _paused = paused; }

    void EndFrame() override;

private:
    void Advance(size_t voice);
    void Stop(size_t voice);
    AudioOutput::Levels LevelsOf(const Sound& sound) const;

    AudioOutput* _output;  ///< Null in a silent run.
    std::array<std::optional<Sound>, AudioOutput::kVoiceCount> _voices;
    /// Stopped during the frame, and still heard until its end, when the sounds started in the frame
    /// are ready to begin: music that gives way to another leaves no silence while a scene starts.
    std::array<bool, AudioOutput::kVoiceCount> _stopping{};
    std::vector<Ref<AudioListener>> _listeners;
    float _volume = 1;
    bool _paused = false;
};

}  // namespace engine
