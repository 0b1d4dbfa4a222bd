/*
 * Keeps a value between two limits and shows it. Drags, new limits and direct calls all go through
 * SetValue, which clamps, redraws and only then tells the listeners, so they find the slider up to
 * date. The fill and the handle are both optional.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/interface.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Field<&Slider::_value>("value")
        .Field<&Slider::_minValue>("minValue")
        .Field<&Slider::_maxValue>("maxValue")
        .Field<&Slider::_interactable>("interactable")
        .Field<&Slider::_fill>("fill")
        .Field<&Slider::_handle>("handle")
        .Field<&Slider::onValueChanged>("onValueChanged")
        .Operation<&Slider::SetValue>("SetValue");
}

void Slider::SetValue(float value) {
    // With limits 0 and 1, setting 1.5 when the value is already 1 stores 1 again and raises
    // nothing.
    const float before = std::exchange(_value, Clamp(value, _minValue, _maxValue));
    Show();
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Clamps to the new limit: a value of 0.2 becomes 0.5 when the minimum rises to 0.5, and
    // listeners hear of it.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = Interface::ScreenRect(Object());
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

void Slider::Show() {
    if (_fill) _fill->SetFillAmount(Fraction());
    if (_handle) _handle->SetAnchors({{Fraction(), 0.5f}, {Fraction(), 0.5f}});
}

}  // namespace engine
