#pragma once
#include "engine/ui/pointer_handler.h"

namespace engine {

class Image;
class RectTransform;

/// A value between two limits, shown as an image's fill amount and a handle's place along its parent.
/// Only an interactable one can be dragged or stops the pointer; any other is a bar.
class Slider final : public Component, public PointerHandler {
public:
    static void Describe(Type<Slider>& type);

    Event<float> onValueChanged;

    void Wake() override { Show(); }

    float Value() const { return _value; }
    /// Kept between the limits.
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    /// 0 to 1.
    float Fraction() const { return InverseLerp(_minValue, _maxValue, _value); }

    bool WantsPointer() const override { return _interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _interactable = false;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace engine
