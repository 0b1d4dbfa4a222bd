#include "foundation/framework/sound_player.h"

#include "engine/audio/audio_source.h"
#include "foundation/framework/audio_utils.h"

namespace Vantor {
namespace {
float RandomIn(engine::Vec2 range) { return engine::Random().Range(range.x, range.y); }
}  // namespace

void SoundPlayer::Describe(engine::Type<SoundPlayer>& type) {
    type.Field<&SoundPlayer::m_Clips>("m_Clips")
        .Field<&SoundPlayer::m_VolumeRange>("m_VolumeRange")
        .Field<&SoundPlayer::m_PitchRange>("m_PitchRange")
        .Field<&SoundPlayer::m_VolumeMultiplier>("m_VolumeMultiplier");
}

void SoundPlayer::Read(const engine::Reader& reader) {
    if (reader.Value().IsText()) {
        m_Clips = {reader.As<engine::Ref<engine::AudioClip>>()};
    } else if (reader.Value().IsArray()) {
        reader.Into(m_Clips);
    } else {
        reader.IntoFields(*this);
    }
}

float SoundPlayer::GetVolume() const { return RandomIn(m_VolumeRange) * m_VolumeMultiplier; }

void SoundPlayer::Play(engine::Ref<engine::AudioSource> audioSource, float volume) {
    Play(ItemSelection::Method::RandomExcludeLast, audioSource, volume);
}

void SoundPlayer::Play(ItemSelection::Method selectionMethod, engine::Ref<engine::AudioSource> audioSource,
                       float volume) {
    if (!audioSource || m_Clips.empty()) return;
    m_LastClipPlayed = std::min(m_LastClipPlayed, ClipCount() - 1);
    const auto clip = Select(m_Clips, m_LastClipPlayed, selectionMethod);
    audioSource->SetPitch(RandomIn(m_PitchRange));
    audioSource->PlayOneShot(clip, GetVolume() * volume);
}

void SoundPlayer::Play2D(ItemSelection::Method selectionMethod, float volume) {
    if (m_Clips.empty()) return;
    const auto clip = Select(m_Clips, m_LastClipPlayed, selectionMethod);
    if (const auto audio = AudioUtils::Instance()) audio->Play2D(clip, GetVolume() * volume);
}

void SoundPlayer::PlayAtPosition(ItemSelection::Method selectionMethod, engine::Vec3 position, float volume) {
    if (m_Clips.empty()) return;
    const auto clip = Select(m_Clips, m_LastClipPlayed, selectionMethod);
    engine::AudioSource::PlayAtPoint(clip, position, GetVolume() * volume);
}

}  // namespace Vantor
