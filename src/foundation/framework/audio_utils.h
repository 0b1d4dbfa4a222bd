#pragma once
#include "foundation/framework/singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Vantor {

/// The scene's shared source for sounds without a place, and operations on audio sources.
class AudioUtils : public Singleton<AudioUtils> {
public:
    static void Describe(engine::Type<AudioUtils>& type);

    static engine::Ref<engine::AudioSource> CreateAudioSource(std::string name, engine::Ref<engine::SceneObject> parent,
                                                              engine::Vec3 localPosition = {}, bool is2D = false,
                                                              float startVolume = 1, float minDistance = 1);

    void Play2D(engine::Ref<engine::AudioClip> clip, float volume = 1);
    /// Replaces the source's running fade. A source that ends up silent is stopped.
    void LerpVolumeOverTime(engine::Ref<engine::AudioSource> audioSource, float targetVolume, float speed);

private:
    struct LevelSetter {
        engine::Ref<engine::AudioSource> source;
        engine::RoutineHandle fade;
    };

    engine::Routine FadeVolume(engine::Ref<engine::AudioSource> audioSource, float targetVolume, float speed);

    std::vector<LevelSetter> m_LevelSetters;
    engine::Ref<engine::AudioSource> m_2DAudioSource;
};

}  // namespace Vantor
