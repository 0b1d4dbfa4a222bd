/*
 * Keeps an on/off flag and turns a change of it into one call to Enabled or Disabled, which the
 * subclasses use to activate an object, tint images or swap a sprite. Enable and Disable go
 * through Switch when the flag differs, so repeating either has no effect, while Switch flips it
 * on each call.
 */
#include "meta/ui-kit/switchers.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

void Switcher::Describe(engine::Type<Switcher>& type) {
    type.Field<&Switcher::_enabled>("_enabled")
        .Operation<&Switcher::Enable>("Enable")
        .Operation<&Switcher::Disable>("Disable")
        .Operation<&Switcher::Switch>("Switch");
}

void Switcher::Enable() {
    if (!_enabled) Switch();
}

void Switcher::Disable() {
    if (_enabled) Switch();
}

void Switcher::Switch() {
    // The flag changes before the hook runs, so code called from the hook already reads the new
    // state.
    _enabled = !_enabled;
    _enabled ? Enabled() : Disabled();
}

void ActiveSwitcher::Describe(engine::Type<ActiveSwitcher>& type) {
    type.Base<Switcher>().Field<&ActiveSwitcher::_gameObject>("_gameObject").Required();
}

void ImageColorSwitcher::Describe(engine::Type<ImageColorSwitcher>& type) {
    type.Base<Switcher>()
        .Field<&ImageColorSwitcher::_images>("_images")
        .Field<&ImageColorSwitcher::_enabledColor>("_enabledColor")
        .Field<&ImageColorSwitcher::_disabledColor>("_disabledColor");
}

void ImageColorSwitcher::Paint(engine::Color color) {
    for (const engine::Ref<engine::Image>& image : _images) image->SetColor(color);
}

void ImageSpriteSwitcher::Describe(engine::Type<ImageSpriteSwitcher>& type) {
    type.Base<Switcher>()
        .Field<&ImageSpriteSwitcher::_image>("_image")
        .Required()
        .Field<&ImageSpriteSwitcher::_enabledSprite>("_enabledSprite")
        .Field<&ImageSpriteSwitcher::_disabledSprite>("_disabledSprite");
}

void ImageSpriteSwitcher::Show(engine::Ref<engine::Sprite> sprite) {
    // An empty sprite leaves the current picture in place.
    if (sprite) _image->SetSprite(sprite);
}
