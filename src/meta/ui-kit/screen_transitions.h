#pragma once
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Navigation_Flow::Scripts::Transitions {

/// Animates the object of `target`. The instant forms never call back.
class ITransition {
public:
    using Callback = engine::Tween::Callback;

    virtual ~ITransition() = default;

    virtual void DoTransitionIn(engine::Component& target, Callback onComplete) = 0;
    virtual void DoTransitionOut(engine::Component& target, Callback onComplete) = 0;
    virtual void DoTransitionInInstantly(engine::Component& target) = 0;
    virtual void DoTransitionOutInstantly(engine::Component& target) = 0;
};

/// A way for screens to come and go, shared by all that use it. It runs on game time.
class Transition : public engine::Asset, public ITransition {
public:
    static void Describe(engine::Type<Transition>& type);

    float TransitionInDuration = 0;
    float TransitionOutDuration = 0;

protected:
    engine::Ease _transitionInEase = engine::kDefaultEase;
    engine::Ease _transitionOutEase = engine::kDefaultEase;
};

/// A screen stops the pointer from the moment it begins to fade in, and answers it only once it is fully in.
class FadeTransition : public Transition {
public:
    void DoTransitionIn(engine::Component& target, Callback onComplete) override;
    void DoTransitionOut(engine::Component& target, Callback onComplete) override;
    void DoTransitionInInstantly(engine::Component& target) override;
    void DoTransitionOutInstantly(engine::Component& target) override;
};

class ScaleTransition : public Transition {
public:
    static void Describe(engine::Type<ScaleTransition>& type);

    void DoTransitionIn(engine::Component& target, Callback onComplete) override;
    void DoTransitionOut(engine::Component& target, Callback onComplete) override;
    void DoTransitionInInstantly(engine::Component& target) override;
    void DoTransitionOutInstantly(engine::Component& target) override;

private:
    engine::Vec3 _transitionInScale = engine::Vec3::One();
    engine::Vec3 _transitionOutScale;
};

class TranslateTransition : public Transition {
public:
    static void Describe(engine::Type<TranslateTransition>& type);

    void DoTransitionIn(engine::Component& target, Callback onComplete) override;
    void DoTransitionOut(engine::Component& target, Callback onComplete) override;
    void DoTransitionInInstantly(engine::Component& target) override;
    void DoTransitionOutInstantly(engine::Component& target) override;

private:
    engine::Vec2 _transitionInPosition, _transitionOutPosition;
};

}  // namespace Navigation_Flow::Scripts::Transitions
