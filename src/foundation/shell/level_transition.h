#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

/// A full-screen colour that is there when a scene appears, fades away, and returns before the next load.
class LevelTransition : public engine::Component {
public:
    using Callback = std::function<void()>;

    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Event<> onBegin;   ///< The screen is covered.
        engine::Event<> onFinish;  ///< It is clear.
    };

    static void Describe(engine::Type<LevelTransition>& type);

    /// A scene is drawn once before its components start, and must be covered by then.
    void Wake() override { CreateTransitionComponents(); }
    void Start() override;

    /// Covers the screen, once in a scene: later requests are ignored.
    void StartTransition(Callback onTransitionFinished);
    void EndTransition(Callback onTransitionFinished = {});
    /// The same without the checks.
    void StartTransitionCompletion(Callback onTransitionFinished);
    void EndTransitionCompletion(Callback onTransitionFinished);

private:
    void CreateTransitionComponents();
    /// Takes over from the fade that is under way.
    void FadeTo(float alpha, Callback then);
    float SecondsToSettle() const;

    engine::Color _transitionColor = engine::Color::Black();
    float _transitionDuration = 0.4f;
    engine::Ease _transitionEase = engine::kDefaultEase;
    Events _events;
    engine::Ref<engine::Image> _transitionImage;
    bool _transitionBegan = false;
    engine::Tween _fade;
};
