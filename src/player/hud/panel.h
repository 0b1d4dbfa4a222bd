#pragma once
#include "engine/scene/component.h"
#include "foundation/framework/message.h"
#include "foundation/framework/sound_player.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace Vantor::UserInterface {

/// A part of the interface that its animator shows and hides.
class Panel : public engine::Component {
public:
    static void Describe(engine::Type<Panel>& type);

    void Wake() override;

    bool IsVisible() const { return m_IsVisible; }
    bool IsInteractable() const { return m_IsInteractable; }

    void TryShow(bool show);
    /// False without an animator.
    bool TryRefresh();
    /// Hides it at once, and tells nobody.
    bool TryEnableDefaultMode();

    Message<bool> VisibilityChanged;

private:
    void SetShown(bool shown);

    bool m_ShowOnAwake = false;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Animator> m_Animator;
    float m_DefaultSpeed = 1, m_ShowSpeed = 1, m_HideSpeed = 1, m_RefreshSpeed = 1;
    engine::Ref<engine::AudioClip> m_ShowSound;
    SoundPlayer m_ShowAudio;  ///< Played on hiding too.
    float m_ShowSoundVolume = 0.5f;

    bool m_IsVisible = false;
    bool m_IsInteractable = false;
};

}  // namespace Vantor::UserInterface
