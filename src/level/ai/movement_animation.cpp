/*
 * Smooths a traveller's relative speed for the animator, reading it from the IVelocity that Wake
 * looks up.
 */
#include "level/ai/movement_animation.h"

#include "engine/animation/animator.h"

using namespace engine;

namespace {
constexpr AnimatorName kVelocity = "Velocity";
constexpr float kSmoothingRate = 10;
}  // namespace

void MovementAnimation::Describe(Type<MovementAnimation>& type) {
    type.Field<&MovementAnimation::_animator>("_animator")
        .Field<&MovementAnimation::_iVelocityObject>("_iVelocityObject");
}

void MovementAnimation::OnEdited() {
    // Wake checks only that an object is assigned, so one without an IVelocity is dropped here.
    if (_iVelocityObject && !_iVelocityObject->Get<IVelocity>()) _iVelocityObject = nullptr;
}

void MovementAnimation::Wake() {
    if (_iVelocityObject) {
        _velocity = _iVelocityObject->Get<IVelocity>();
    } else {
        // Keeps Frame from running without a _velocity.
        Object().SetActive(false);
    }
}

void MovementAnimation::Frame() {
    const float share = InverseLerp(0, _velocity->MaxVelocity(), _velocity->Velocity());
    // A 0.02 s frame closes 0.2 of the gap.
    _smoothVelocity = Lerp(_smoothVelocity, share, kSmoothingRate * Time::Delta());
    _animator->SetFloat(kVelocity, _smoothVelocity);
}
