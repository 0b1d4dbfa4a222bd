#pragma once
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

/// The settings button that switches vibration on and off, and remembers it.
class VibrationSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<VibrationSwitcher>& type);

    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Switch();
    void Apply();

    std::array<engine::Ref<engine::Sprite>, 2> _sprites;  ///< On, off.
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    bool _enabled = true;
};

/// Gives the button on its object a light tap.
class VibrateButton : public engine::Component {
public:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Ref<engine::Button> _button;
};

/// Lets content call the two presets.
class VibrationInvoker : public engine::Component {
public:
    static void Describe(engine::Type<VibrationInvoker>& type);
};
