#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class EventTrigger;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Usable::BounceButton::Scripts {

/// The game's button: a face on an outline over a shadow. It breathes while idle, sinks when pressed
/// and springs back. It makes these layers itself, behind its other children.
class BounceButton : public engine::Component {
public:
    struct ColorSet {
        static void Describe(engine::Type<ColorSet>& type);

        engine::Color face;
        engine::Color outline = engine::Color::Black();
    };

    /// One generated layer.
    struct RectImageGroup {
        void ChangeColor(engine::Color color) const;
        void ChangeSprite(engine::Ref<engine::Sprite> sprite) const;
        /// The larger `fill`, the tighter the sprite's corners.
        void ChangeSpriteFill(float fill) const;
        void SetOrder(int order) const;
        void Destroy();

        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Image> image;
    };

    static constexpr engine::Color inactiveBackgroundColor = {0.5f, 0.5f, 0.5f};
    static constexpr engine::Color inactiveFaceColor = {0.7f, 0.7f, 0.7f};

    static void Describe(engine::Type<BounceButton>& type);

    void Wake() override;
    void Start() override;

    void Enable();
    void Disable();
    /// Sets the flag only: `ValidateInteractable` shows it.
    void SetInteractable(bool value) { interactable = value; }
    void ValidateInteractable();
    /// What a click does, while the button can be clicked: shown and interactable.
    void Click();

    /// Lasts until the next `ValidateInteractable`.
    void ChangeColor(const ColorSet& colors);
    void ChangeColor(engine::Color face, engine::Color outline) { ChangeColor({face, outline}); }
    void ChangeOutlineWidth(float width);

    engine::Tween Scale(float value, float duration, engine::Ease ease);
    engine::Tween ScaleShadow(float value, float duration, engine::Ease ease);
    engine::Tween MoveUp(float value, float duration, engine::Ease ease);
    engine::Tween MoveDown(float duration, engine::Ease ease) { return MoveUp(0, duration, ease); }

    bool faceOnly = false;
    float outlineOffset = 30;  ///< How far the outline reaches below the button, in pixels.
    float shadowOffset = 70;
    float outlineWidth = 3;
    engine::Color faceColor;
    engine::Color outlineColor = engine::Color::Black();
    engine::Color shadowColor = {0, 0, 0, 0.15f};
    engine::Ref<engine::Sprite> sprite;
    float fillAmount = 1;
    bool useReaction = false;  ///< Breathes while idle.
    bool interactable = true;

    engine::Event<> onClicked, onPressed, onReleased;

private:
    static constexpr float _timeMult = 0.75f;  ///< Of the breathing's durations.

    void CreateLayers();
    void CreateShadow() { CreateLayer(_shadow, "Shadow", 0); }
    void CreateBack() { CreateLayer(_outline, "Outline", 1); }
    void CreateFace() { CreateLayer(_face, "Face", 2); }
    void CreateEventTrigger();
    void CreateLayer(RectImageGroup& layer, const char* name, int order);
    void ValidateLayers();

    void OnPress();
    void OnUp();
    void OnClick();
    void Relax();
    void RelaxLater();
    void PlayScale(engine::Tween& animation, float scale);

    RectImageGroup _shadow, _outline, _face, _eventTriggerGroup;
    engine::Ref<engine::EventTrigger> _eventTrigger;
    ColorSet _currentColorSet;
    engine::Vec2 _initialPosition;
    engine::Tween _relaxSequenceAnimation, _pressSequenceAnimation, _upSequenceAnimation;
};

}  // namespace Usable::BounceButton::Scripts
