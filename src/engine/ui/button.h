#pragma once
#include "engine/ui/pointer_handler.h"

namespace engine {

/// A plain button. It tints its object's graphic, if there is one, while pressed or not interactable.
class Button final : public Component, public PointerHandler {
public:
    static void Describe(Type<Button>& type);

    Event<> onClick;

    void OnEnabled() override { ShowPressed(false); }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override { ShowPressed(event.button == Key::MouseLeft); }
    void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowPressed(bool pressed);

    bool _interactable = true;
    Color _pressedTint = {0.8f, 0.8f, 0.8f};
    Color _disabledTint = {0.6f, 0.6f, 0.6f, 0.7f};
};

}  // namespace engine
