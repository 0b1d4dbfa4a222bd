/*
 * Places objects relative to something else: at an offset from a reference, at or towards a
 * target, or bobbing above wherever they were put. The first two write the position in Frame;
 * BlendedBounce adds its offset in AfterFrame, with a BlendValue as its clock.
 */
#include "foundation/framework/followers.h"

namespace {
constexpr float kBounceHeight = 0.1f;
}

void BindedTransform::Describe(engine::Type<BindedTransform>& type) {
    type.Field<&BindedTransform::_reference>("_reference").Field<&BindedTransform::_offset>("_offset");
}

void BindedTransform::Frame() {
    if (_reference) Object().SetPosition(_reference->Position() + _offset);
}

void CopyPosition::Describe(engine::Type<CopyPosition>& type) {
    type.Field<&CopyPosition::_targetTransform>("_targetTransform")
        .Field<&CopyPosition::_smooth>("_smooth")
        .Field<&CopyPosition::_speed>("_speed")
        .Operation<&CopyPosition::ChangeTarget>("ChangeTarget");
}

void CopyPosition::Frame() {
    if (!_targetTransform) return;
    const engine::Vec3 target = _targetTransform->Position();
    Object().SetPosition(_smooth ? Lerp(Object().Position(), target, engine::Time::Delta() * _speed) : target);
}

void BlendValue::Update() {
    const float step = engine::Time::Delta() * _speed;
    Value += _inversed ? -step : step;
    if (!_enabledInverse) {
        if (Value > 1) Value = 0;
    } else if (Value > 1 || Value < 0) {
        // Turns round at either end: a value of 1.03 sets the direction to down and is cut to 1.
        _inversed = Value > 1;
        Value = engine::Clamp01(Value);
    }
}

float BlendedBounce::EasedValue(float t) { return std::sin(t * engine::kPi / 2) * kBounceHeight; }

void BlendedBounce::AfterFrame() {
    // If nothing has placed the object since, it still carries the last offset.
    const bool untouched = _leftAt == Object().LocalPosition();
    // Taking off the last offset keeps the bob from adding to itself frame after frame.
    const engine::Vec3 base = Object().Position() - (untouched ? positionOffset : engine::Vec3());

    _blend.Update();
    positionOffset = engine::Vec3::Up() * EasedValue(_blend.Value);
    Object().SetPosition(base + positionOffset);
    // Noted in local space, so that being carried by a moving parent doesn't count as being placed
    // anew.
    _leftAt = Object().LocalPosition();
}
