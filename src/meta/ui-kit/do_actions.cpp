/*
 * Makes and starts the tweens of small scene components that move, turn, scale or fade, or that
 * raise events after delays. The life cycle or a caller leads to `Activate`, which asks the
 * subclass for a tween and then adds looping. For the visual ones `DoAction` stands between,
 * giving the subclass's bare tween its ease and completion event.
 */
#include "meta/ui-kit/do_actions.h"

#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"

void ActivatedTween::Describe(engine::Type<ActivatedTween>& type) {
    type.Field<&ActivatedTween::_activationType>("_activationType")
        .Field<&ActivatedTween::_isLoop>("_isLoop")
        .Field<&ActivatedTween::_loopCount>("_loopCount")
        .Field<&ActivatedTween::_loopType>("_loopType");
}

void ActivatedTween::Wake() {
    if (_activationType == ActivationType::OnAwake) Activate();
}

void ActivatedTween::Start() {
    if (_activationType == ActivationType::OnStart) Activate();
}

void ActivatedTween::OnEnabled() {
    // Resumes what `OnDisabled` paused, whichever way the tween was started.
    if (_activated) {
        _tween.Resume();
    } else if (_activationType == ActivationType::OnEnable) {
        Activate();
    }
}

void ActivatedTween::Activate() {
    // Listed in the order of `LoopType`, whose value is the index; `at` throws for a value outside
    // the three.
    constexpr std::array kLoopTypes = {engine::LoopType::Yoyo, engine::LoopType::Restart,
                                       engine::LoopType::Incremental};
    _activated = true;
    // Replaces the held tween, so after a second activation disabling pauses the newer one alone.
    _tween = MakeTween();
    if (_isLoop) _tween.SetLoops(_loopCount, kLoopTypes.at(static_cast<size_t>(_loopType)));
}

void DoAction::Events::Describe(engine::Type<Events>& type) { type.Field<&Events::onComplete>("onComplete"); }

void DoAction::Describe(engine::Type<DoAction>& type) {
    type.Base<ActivatedTween>()
        .Field<&DoAction::events>("events")
        .Field<&DoAction::_duration>("_duration")
        .Field<&DoAction::_ease>("_ease")
        .Operation<&DoAction::Invoke>("Invoke");
}

engine::Tween DoAction::MakeTween() {
    return GetTween(_duration).SetEase(_ease).OnComplete([this] { events.onComplete.Raise(); });
}

void DoFade::Describe(engine::Type<DoFade>& type) {
    type.Base<DoAction>().Field<&DoFade::_image>("_image").Required().Field<&DoFade::_fade>("_fade");
}

engine::Tween DoFade::GetTween(float duration) { return engine::TweenFade(*this, _image, _fade, duration); }

void DoMove::Describe(engine::Type<DoMove>& type) {
    type.Base<DoAction>()
        .Field<&DoMove::_moveType>("_moveType")
        .Field<&DoMove::_position>("_position")
        .Field<&DoMove::_offset>("_offset");
}

engine::Tween DoMove::GetTween(float duration) {
    if (_moveType == Type::World) return engine::TweenPosition(*this, Object(), _position, duration);
    // The target is fixed at activation: from x = 5 with an offset of 10 the object goes to 15,
    // and a later activation from there goes to 25.
    return engine::TweenLocalPosition(*this, Object(), Object().LocalPosition() + _offset, duration);
}

void DoRotation::Describe(engine::Type<DoRotation>& type) {
    type.Base<DoAction>()
        .Field<&DoRotation::_angle>("_angle")
        .Field<&DoRotation::_isLocal>("_isLocal")
        .Field<&DoRotation::_rotateMode>("_rotateMode");
}

engine::Tween DoRotation::GetTween(float duration) {
    return _isLocal ? engine::TweenLocalRotation(*this, Object(), _angle, duration, _rotateMode)
                    : engine::TweenRotation(*this, Object(), _angle, duration, _rotateMode);
}

void DoScale::Describe(engine::Type<DoScale>& type) { type.Base<DoAction>().Field<&DoScale::_scale>("_scale"); }

void DelayedInvoker::Describe(engine::Type<DelayedInvoker>& type) {
    type.Base<ActivatedTween>()
        .Field<&DelayedInvoker::_delayedCalls>("_delayedCalls")
        .Operation<&DelayedInvoker::InvokeActions>("InvokeActions");
}

engine::Tween DelayedInvoker::MakeTween() {
    const engine::Sequence sequence(*this);
    for (const ActionDelay& call : _delayedCalls) {
        // Appending makes the delays add up: delays of 1 and 2 seconds raise the events at 1 and
        // 3. The callbacks refer to the list's elements, so the list must stay unchanged while the
        // sequence runs.
        sequence.Append(engine::DelayedCall(*this, call.delay, [&call] { call.action.Raise(); }));
    }
    return sequence.SetTimeBase(engine::TimeBase::Real);
}
