#pragma once
#include "foundation/framework/singleton.h"

namespace engine {
class AudioSource;
class Image;
class Sprite;
}  // namespace engine

/// The saved music setting, applied to the scene's music.
class SoundManagement : public SceneSingleton<SoundManagement> {
public:
    struct States {
        static void Describe(engine::Type<States>& type);

        bool musicDisabled = false;
        bool soundDisabled = false;
    };

    static void Describe(engine::Type<SoundManagement>& type);

    void UpdateState() { SetMusic(!SoundStates.musicDisabled); }
    void EnableMusic() { SetMusic(true); }
    void DisableMusic() { SetMusic(false); }
    void SwitchMusic() { SetMusic(SoundStates.musicDisabled); }

    States SoundStates;
    engine::Event<bool> OnMusicStatChanged;  ///< True when the music is on.

private:
    void WakeAsInstance() override;
    void SetMusic(bool on);

    engine::Ref<engine::AudioSource> _musicSource;
};

/// The button that flips the music setting and shows it.
class MusicSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<MusicSwitcher>& type);

    void Start() override { ShowSetting(); }
    void OnEnabled() override;
    void OnDisabled() override;

    void Switch() { SoundManagement::Instance()->SwitchMusic(); }

private:
    void ShowSetting() const;
    void Show(bool musicOn) const;

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Sprite> _enabledSprite;
    engine::Ref<engine::Sprite> _disabledSprite;
};
