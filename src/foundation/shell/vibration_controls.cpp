/*
 * Connects buttons and content to the Vibration functions. The switcher loads the saved choice
 * when it wakes, and passes it on to Vibration, which doesn't store it between runs itself. Both
 * button components listen only while enabled and remove their listeners by owner.
 */
#include "foundation/shell/vibration_controls.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/shell/save_system.h"
#include "foundation/shell/vibration.h"

namespace {
constexpr std::string_view kSaveKey = "@vibration_enabled";
}

void VibrationSwitcher::Describe(engine::Type<VibrationSwitcher>& type) {
    type.Field<&VibrationSwitcher::_sprites>("_sprites")
        .Field<&VibrationSwitcher::_image>("_image")
        .Required()
        .Field<&VibrationSwitcher::_button>("_button")
        .Required();
}

void VibrationSwitcher::Wake() {
    // With nothing saved yet, vibration counts as on.
    _enabled = Saves::SaveSystem::Load(kSaveKey, true);
    Apply();
}

void VibrationSwitcher::OnEnabled() { _button->onClick.Add(this, &VibrationSwitcher::Switch); }
void VibrationSwitcher::OnDisabled() { _button->onClick.RemoveAll(*this); }

void VibrationSwitcher::Switch() {
    _enabled = !_enabled;
    Apply();
    Saves::SaveSystem::Save(_enabled, kSaveKey);
}

void VibrationSwitcher::Apply() {
    // The order of the sprites matters: index 0 is shown while vibration is on, index 1 while it
    // is off.
    _image->SetSprite(_sprites[_enabled ? 0 : 1]);
    Vibration::SetEnabled(_enabled);
}

void VibrateButton::Wake() { _button = Object().Get<engine::Button>(); }

void VibrateButton::OnEnabled() {
    // VibrateEasy tests the player's switch itself, so the listener can stay attached while
    // vibration is off.
    if (_button) _button->onClick.Add(this, Vibration::VibrateEasy);
}

void VibrateButton::OnDisabled() {
    if (_button) _button->onClick.RemoveAll(*this);
}

void VibrationInvoker::Describe(engine::Type<VibrationInvoker>& type) {
    type.Operation<&Vibration::VibrateEasy>("VibrateEasy").Operation<&Vibration::VibrateMedium>("VibrateMedium");
}
