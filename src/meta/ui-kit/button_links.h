#pragma once
#include "level/ai/state_machine.h"
#include "meta/ui-kit/bounce_button.h"

/// Passes the clicks of the end screen's button, on the same object, on to code.
class FinishButton : public engine::Component {
public:
    static void Describe(engine::Type<FinishButton>& type) { type.Operation<&FinishButton::Press>("Press"); }

    engine::Event<> Pressed;

    void Wake() override { _button = Object().Get<Usable::BounceButton::Scripts::BounceButton>(); }
    void OnEnabled() override { _button->onClicked.Add(this, &FinishButton::Press); }
    void OnDisabled() override {
        if (_button) _button->onClicked.RemoveAll(*this);
    }
    void Press() { Pressed.Raise(); }

private:
    engine::Ref<Usable::BounceButton::Scripts::BounceButton> _button;
};

/// Moves a state machine on when a button is clicked.
class ButtonPressedTransition : public StateTransition {
public:
    static void Describe(engine::Type<ButtonPressedTransition>& type) {
        type.Base<StateTransition>().Field<&ButtonPressedTransition::_button>("_button");
    }

private:
    void Entered() override {
        if (_button) _button->onClicked.Add(this, &ButtonPressedTransition::Transit);
    }
    void Exited() override {
        if (_button) _button->onClicked.RemoveAll(*this);
    }

    engine::Ref<Usable::BounceButton::Scripts::BounceButton> _button;
};
