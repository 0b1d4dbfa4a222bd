#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}
class LevelManagement;

/// Shows the splash while the player's level loads behind it.
class SplashPreloader : public engine::Component {
public:
    static void Describe(engine::Type<SplashPreloader>& type);

    void Start() override { RunTask(ShowSplash()); }
    /// The splash stays until this has been called.
    void AllowContinue() { _continueAllowed = true; }

private:
    engine::Routine ShowSplash();
    engine::Tween FadeTo(float alpha);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<LevelManagement> _levelManagement;  ///< Without one, the next scene in build order follows.
    bool _continueAllowed = false;
};
