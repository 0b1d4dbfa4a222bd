/*
 * Defines scene components that play a tween when activated. The base class decides when to start,
 * pause and resume, while subclasses supply the tween through `MakeTween`. The visual actions go
 * through a middle class that applies duration, ease and completion event, so they supply just
 * `GetTween`. A subclass that overrides the life cycle methods has to call the base versions, or
 * activation and resuming are lost.
 */
#pragma once
#include "engine/scene/component.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/framework/action_invoker.h"

namespace engine {
class Image;
}

/// Runs one tween, started by hand or by its own life cycle, and holds it while disabled.
class ActivatedTween : public engine::Component {
public:
    enum class ActivationType { Manual, OnAwake, OnStart, OnEnable };
    // The values index a table in `Activate`, so a change of order or a new entry must be made
    // there too.
    enum class LoopType { YoYo, Restart, Incremental };

    static void Describe(engine::Type<ActivatedTween>& type);

    void Wake() override;
    void Start() override;
    /// `OnEnable` activation acts only the first time.
    void OnEnabled() override;
    // Paused, not killed, so that `OnEnabled` can carry on from the same point.
    void OnDisabled() override { _tween.Pause(); }

protected:
    /// A tween from an earlier activation runs on.
    void Activate();
    // Called once per activation, before looping is applied.
    virtual engine::Tween MakeTween() = 0;

private:
    ActivationType _activationType = ActivationType::Manual;
    bool _isLoop = false;
    int _loopCount = engine::kEndlessLoops;
    LoopType _loopType = LoopType::YoYo;
    engine::Tween _tween;
    // Never cleared: it makes a later enabling resume the tween instead of activating again.
    bool _activated = false;
};

class DoAction : public ActivatedTween {
public:
    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Event<> onComplete;
    };

    static void Describe(engine::Type<DoAction>& type);

    void Invoke() { Activate(); }

    Events events;

protected:
    virtual engine::Tween GetTween(float duration) = 0;

private:
    // Final, so that subclasses can't skip the ease or the completion event.
    engine::Tween MakeTween() final;

    float _duration = 0;
    engine::Ease _ease = engine::kDefaultEase;
};

class DoFade : public DoAction {
public:
    static void Describe(engine::Type<DoFade>& type);

private:
    engine::Tween GetTween(float duration) override;

    engine::Ref<engine::Image> _image;
    float _fade = 0;
};

class DoMove : public DoAction {
public:
    enum class Type {
        World,  ///< To `_position`.
        Local,  ///< By `_offset`.
    };

    static void Describe(engine::Type<DoMove>& type);

private:
    engine::Tween GetTween(float duration) override;

    Type _moveType = Type::World;
    // `_moveType` picks which of the two is used; the other is ignored.
    engine::Vec3 _position, _offset;
};

class DoRotation : public DoAction {
public:
    static void Describe(engine::Type<DoRotation>& type);

private:
    engine::Tween GetTween(float duration) override;

    engine::Vec3 _angle;
    bool _isLocal = false;
    engine::RotateMode _rotateMode = engine::RotateMode::Shortest;
};

class DoScale : public DoAction {
public:
    static void Describe(engine::Type<DoScale>& type);

private:
    engine::Tween GetTween(float duration) override { return engine::TweenScale(*this, Object(), _scale, duration); }

    engine::Vec3 _scale;
};

/// Raises a list of events, each a delay of real time after the one before.
class DelayedInvoker : public ActivatedTween {
public:
    using ActionDelay = ActionInvoker::ActionDelay;
    using ActionDelayList = ActionInvoker::ActionDelayList;

    static void Describe(engine::Type<DelayedInvoker>& type);

    void InvokeActions() { Activate(); }

private:
    engine::Tween MakeTween() override;

    // An empty list gives a sequence with no calls.
    ActionDelayList _delayedCalls;
};
