#pragma once
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "player/hud/ui_spring.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace Vantor::UserInterface {

/// The look of one weapon's crosshair, and how far it opens.
class UI_CrosshairInfo : public engine::Asset {
public:
    struct SpriteSetup {
        static void Describe(engine::Type<SpriteSetup>& type);

        engine::Ref<engine::Sprite> Sprite;
        engine::Vec2 Size;
    };
    struct CrosshairGfxSettings {
        static void Describe(engine::Type<CrosshairGfxSettings>& type);

        engine::Color NormalColor, OnEntityColor, UnusableColor;
        bool ShowWhenAiming = false;
        float PivotRotation = 0;  ///< Degrees.
        SpriteSetup LeftSprite, RightSprite, CenterSprite, TopSprite, BottomSprite;
    };
    struct CrosshairScaleSettings {
        static void Describe(engine::Type<CrosshairScaleSettings>& type);

        UI_Spring::Data ScaleSpringData;
        UI_SpringForce ItemUseScaleForce;
        float ScaleMultiplier = 1;
        float IdleScale = 0, CrouchScale = 0, ProneScale = 0, WalkScale = 0, RunScale = 0;  ///< Forces on the spring.
        float AirborneMultiplier = 1, AimScaleMultiplier = 1;
    };

    static void Describe(engine::Type<UI_CrosshairInfo>& type);

    CrosshairGfxSettings GraphicsInfo;
    CrosshairScaleSettings ScaleInfo;
};

/// Five images, anchored to the sides and the centre of a rectangle that a spring sizes.
class UI_Crosshair : public engine::Component {
public:
    static void Describe(engine::Type<UI_Crosshair>& type);

    void PhysicsStep() override { SizeSpring().FixedUpdate(); }
    void Frame() override { SizeSpring().Update(); }

    /// -1 until it has a look.
    int CrosshairID() const { return m_CrosshairID; }

    virtual void UpdateInfo(const UI_CrosshairInfo& crosshairInfo, int crosshairId);
    /// Fades it in or out.
    virtual void EnableCrosshair(bool enable);
    virtual void ChangeColor(engine::Color color);

    void AddSpringForce(engine::Vec2 force) { SizeSpring().AddForce(force); }
    void AddSpringForce(const UI_SpringForce& force) { SizeSpring().AddForce(force); }

private:
    /// Made on first use, at rest at the size that the rectangle has then.
    UI_Spring& SizeSpring();
    engine::Routine FadeTo(float alpha);

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::Image> m_LeftImg, m_RightImg, m_CenterImg, m_TopImg, m_BottomImg;
    float m_SpringLerpSpeed = 25;
    float m_AlphaLerpSpeed = 0.35f;  ///< Alpha a second.
    engine::Ref<engine::Sprite> m_EmptySprite;

    int m_CrosshairID = -1;
    std::optional<UI_Spring> m_Spring;
    engine::RoutineHandle m_FadeCanvasRoutine;
};

}  // namespace Vantor::UserInterface
