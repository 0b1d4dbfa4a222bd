#pragma once
#include "engine/content/type.h"
#include "foundation/framework/editable_list.h"
#include "foundation/framework/item_selection.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Vantor {

using AudioClipList = ReorderableArray<engine::Ref<engine::AudioClip>>;

/// A set of clips, one of which is played each time at a slightly different volume and pitch.
/// With no clips it is silent.
class SoundPlayer {
public:
    static void Describe(engine::Type<SoundPlayer>& type);
    /// Content may give just a clip, or a list of clips, in place of the fields.
    void Read(const engine::Reader& reader);

    SoundPlayer Clone() const { return *this; }
    int ClipCount() const { return static_cast<int>(m_Clips.size()); }
    float GetVolume() const;

    void Play(engine::Ref<engine::AudioSource> audioSource, float volume = 1);
    void Play(ItemSelection::Method selectionMethod, engine::Ref<engine::AudioSource> audioSource, float volume = 1);
    /// On the scene's `AudioUtils`, at its own pitch.
    void Play2D(ItemSelection::Method selectionMethod = ItemSelection::Method::RandomExcludeLast, float volume = 1);
    void PlayAtPosition(ItemSelection::Method selectionMethod, engine::Vec3 position, float volume = 1);

private:
    AudioClipList m_Clips;
    engine::Vec2 m_VolumeRange = {0.5f, 0.75f};
    engine::Vec2 m_PitchRange = {0.9f, 1.1f};
    float m_VolumeMultiplier = 1;
    int m_LastClipPlayed = -1;
};

}  // namespace Vantor
