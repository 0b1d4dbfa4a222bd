/*
 * Declares a two-state switch and three ways to show its state. The base class keeps the flag
 * private, so a subclass can't set it directly and just reacts through the two hooks.
 */
#pragma once
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// Shows one of two states. It begins in the disabled one without showing it.
class Switcher : public engine::Component {
public:
    static void Describe(engine::Type<Switcher>& type);

    void Enable();
    void Disable();
    void Switch();

protected:
    virtual void Enabled() = 0;
    virtual void Disabled() = 0;

private:
    // Disable does nothing while this is false, so the scene has to look disabled from the start.
    bool _enabled = false;
};

class ActiveSwitcher : public Switcher {
public:
    static void Describe(engine::Type<ActiveSwitcher>& type);

private:
    void Enabled() override { _gameObject->SetActive(true); }
    void Disabled() override { _gameObject->SetActive(false); }

    // The object to show or hide, which may be a different one from the switcher's own.
    engine::Ref<engine::SceneObject> _gameObject;
};

class ImageColorSwitcher : public Switcher {
public:
    static void Describe(engine::Type<ImageColorSwitcher>& type);

private:
    void Enabled() override { Paint(_enabledColor); }
    void Disabled() override { Paint(_disabledColor); }
    void Paint(engine::Color color);

    std::vector<engine::Ref<engine::Image>> _images;
    engine::Color _enabledColor, _disabledColor;
};

class ImageSpriteSwitcher : public Switcher {
public:
    static void Describe(engine::Type<ImageSpriteSwitcher>& type);

private:
    void Enabled() override { Show(_enabledSprite); }
    void Disabled() override { Show(_disabledSprite); }
    void Show(engine::Ref<engine::Sprite> sprite);

    engine::Ref<engine::Image> _image;
    // Either may be left empty; entering that state then keeps the picture shown before.
    engine::Ref<engine::Sprite> _enabledSprite, _disabledSprite;
};
