/*
 * Raises a click event and shows the button's state through the tint of the graphic on the same
 * object. The pointer callbacks and SetInteractable all end in ShowPressed, which chooses between
 * three tints.
 */
#include "engine/ui/button.h"

#include "engine/ui/graphic.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Field<&Button::onClick>("onClick")
        .Field<&Button::_interactable>("interactable")
        .Field<&Button::_pressedTint>("pressedTint")
        .Field<&Button::_disabledTint>("disabledTint")
        .Operation<&Button::SetInteractable>("SetInteractable");
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowPressed(false);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (_interactable && event.button == Key::MouseLeft) onClick.Raise();
}

void Button::ShowPressed(bool pressed) {
    const Ref<Graphic> graphic = Object().Get<Graphic>();
    // Disabled is tested before pressed, so pressing a button that isn't interactable leaves its
    // look alone.
    if (graphic) graphic->SetTint(!_interactable ? _disabledTint : pressed ? _pressedTint : Color::White());
}

}  // namespace engine
