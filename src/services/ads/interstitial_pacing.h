#pragma once
#include "foundation/framework/singleton.h"

/// Stands between the end screen's buttons and what they do. It counts one press a scene, across
/// runs, and asks for an interstitial on the press after `_targetAttempts`.
class InterInvokeByFinishButton : public engine::Component {
public:
    static void Describe(engine::Type<InterInvokeByFinishButton>& type);

    void Wake() override;
    void OnDisabled() override { engine::Scenes::Loaded().RemoveAll(*this); }

    void WonCheckAndAddAttempts();
    void LostCheckAndAddAttempts();
    /// For a restart, which may show a due interstitial but isn't counted.
    void ResetCheckAttempts();

    engine::Event<> onWon, onLost, onReset;

private:
    void Check(const std::string& placement, const engine::Event<>& finishAction);
    bool IsDue() const { return _currentAttempts >= _targetAttempts; }
    /// Gives an advert the time to cover the screen first.
    engine::Routine FinishShortly(const engine::Event<>* finishAction);

    int _currentAttempts = 0;
    int _targetAttempts = 0;
    bool _checked = false;  ///< This scene's finish has been handled.
};

/// Asks for an interstitial on every fifth level finish of a run. It outlives its scene.
class InterInvokeByLevelFinish : public SceneSingleton<InterInvokeByLevelFinish, SecondCopy::DestroysItsObject> {
public:
    static void Describe(engine::Type<InterInvokeByLevelFinish>& type);

private:
    void WakeAsInstance() override;
    void OnLevelFinished();

    int _currentLoseAttempts = 0;
    int _targetLoseAttempts = 4;
};

/// Marks a control at which an interstitial could be shown, and passes its press on.
class InterstitialActionEvent : public engine::Component {
public:
    static void Describe(engine::Type<InterstitialActionEvent>& type);

    void Show() const { action.Raise(); }

    engine::Event<> action;

private:
    std::string _placement;
};
