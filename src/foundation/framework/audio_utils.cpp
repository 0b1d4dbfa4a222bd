/*
 * Creates audio sources, plays 2D clips and fades volumes. Each fade is a routine that moves the
 * volume a little every frame, and m_LevelSetters remembers which source it belongs to. That list
 * lets a new fade replace the one already running on the same source.
 */
#include "foundation/framework/audio_utils.h"

#include "engine/audio/audio_source.h"

using engine::AudioSource;
using engine::Ref;

namespace Vantor {
namespace {
constexpr float kCloseEnoughVolume = 0.01f;
}

void AudioUtils::Describe(engine::Type<AudioUtils>& type) {
    type.Field<&AudioUtils::m_2DAudioSource>("m_2DAudioSource");
}

Ref<AudioSource> AudioUtils::CreateAudioSource(std::string name, Ref<engine::SceneObject> parent,
                                               engine::Vec3 localPosition, bool is2D, float startVolume,
                                               float minDistance) {
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name), parent);
    object.SetLocalPosition(localPosition);
    AudioSource& source = object.Add<AudioSource>();
    source.SetVolume(startVolume);
    // 0 plays the sound the same everywhere, and 1 places it fully in the scene.
    source.SetSpatialBlend(is2D ? 0 : 1);
    source.SetMinDistance(minDistance);
    return source;
}

void AudioUtils::Play2D(Ref<engine::AudioClip> clip, float volume) {
    if (m_2DAudioSource) m_2DAudioSource->PlayOneShot(clip, volume);
}

void AudioUtils::LerpVolumeOverTime(Ref<AudioSource> audioSource, float targetVolume, float speed) {
    // The test also acts: it stops this source's old fade, then drops every fade that no longer
    // runs. This comes before the new one starts, or two fades would pull at the same volume.
    std::erase_if(m_LevelSetters, [&](const LevelSetter& setter) {
        if (setter.source == audioSource) setter.fade.Stop();
        return !setter.fade.IsRunning();
    });
    m_LevelSetters.push_back({audioSource, Run(FadeVolume(audioSource, engine::Clamp01(targetVolume), speed))});
}

engine::Routine AudioUtils::FadeVolume(Ref<AudioSource> audioSource, float targetVolume, float speed) {
    while (audioSource && std::abs(audioSource->Volume() - targetVolume) > kCloseEnoughVolume) {
        // The speed is volume per unit of time: at 0.5, a frame of 0.02 moves it by 0.01. The
        // source is tested again after each wait, as it may have gone in between.
        audioSource->SetVolume(engine::MoveTowards(audioSource->Volume(), targetVolume, engine::Time::Delta() * speed));
        co_await engine::NextFrame();
    }
    if (audioSource && audioSource->Volume() == 0) audioSource->Stop();
}

}  // namespace Vantor
