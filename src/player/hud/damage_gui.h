#pragma once
#include "player/hud/ui_manager.h"

namespace engine {
class Image;
}

namespace Vantor::UserInterface {

/// Flashes the screen when the player is hurt, and points to where the hit came from.
class UI_DamageGUI : public UserInterfaceBehaviour {
public:
    class ImageFader {
    public:
        static void Describe(engine::Type<ImageFader>& type);

        bool Fading() const { return m_FadeHandler.IsRunning(); }
        /// Fades in, waits and fades out, as a routine of `parent`, which must own this fader.
        void DoFadeCycle(engine::Component& parent, float targetAlpha);

    private:
        engine::Routine Cycle(float alpha);
        engine::Routine FadeTo(float alpha, float speed);

        engine::Ref<engine::Image> m_Image;
        float m_MinAlpha = 0.4f;
        float m_FadeInSpeed = 25;
        float m_FadeOutSpeed = 0.3f;
        float m_FadeOutPause = 0.5f;  ///< Seconds.

        engine::RoutineHandle m_FadeHandler;
    };

    static void Describe(engine::Type<UI_DamageGUI>& type);

    void OnPostAttachment() override;
    void Frame() override;

private:
    void OnHealthChanged(const DamageInfo& damage);
    engine::Vec3 LookDirection() const;

    ImageFader m_BloodScreenFader, m_DamageIndicatorFader;
    engine::Ref<engine::SceneObject> m_DamageIndicatorRT;
    int m_DamageIndicatorDistance = 128;  ///< Pixels from the centre.

    engine::Vec3 m_LastHitPoint;
};

}  // namespace Vantor::UserInterface
