/*
 * Declares two on-screen counters, one for waiting cases and one for keys, each redrawn by its
 * manager's change event.
 */
#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

/// Shows how many cases wait to be opened, and calls for attention while there are any.
class CaseCountView : public engine::Component {
public:
    static void Describe(engine::Type<CaseCountView>& type);

    void Start() override { Run(ShowNextFrame()); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine ShowNextFrame();
    void Show(int total);

    engine::Ref<engine::SceneObject> _pingObject;
    engine::Ref<engine::SceneObject> _exclamationObject;  ///< Optional.
    engine::Ref<engine::Text> _text;
    // Kept so that the next Show can kill them, as neither ends by itself.
    engine::Tween _exclamationObjectBounceTween, _pingShakeTweenSequence;
};

// Needs no Start, since enabling it both subscribes and draws the current number.
class KeyCountView : public engine::Component {
public:
    static void Describe(engine::Type<KeyCountView>& type);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(int keys);

    engine::Ref<engine::Text> _text;
};
