#pragma once
#include "foundation/framework/singleton.h"

namespace engine {
class AudioMixer;
}

/// Sets the game's speed: the time scale, the physics step that goes with it, and the pitch of
/// the sound. Whatever it was set to, it is normal again once the controller's scene has gone.
class TimeController : public Vantor::Singleton<TimeController> {
public:
    static void Describe(engine::Type<TimeController>& type);

    /// Normal speed from now until the scene is replaced, whoever had slowed or held it.
    static void RestoreForSceneChange();

    bool isPaused = false;  ///< For gameplay code to read; it has no effect here.

    void Start() override { _defaultFixedDeltaTime = engine::Time::FixedStep(); }
    void OnDestroyed() override { Apply(1); }

    /// Ignored while disabled or under side control.
    void ChangeTime(float timeScale);
    void SetDefaultTime() { ChangeTime(1); }

    /// Holds the speed against all other requests until it is released.
    void SideControlChangeTime(float timeScale);
    void SideControlSetDefaultTime();

    /// While something else drives the time scale. Neither changes the speed.
    void Disable() { _disabled = true; }
    void Enable() { _disabled = false; }
    bool IsEnabled() const { return !_disabled; }

private:
    void Apply(float timeScale);

    engine::Ref<engine::AudioMixer> SlowMoPitch;
    float _defaultFixedDeltaTime = engine::Time::kDefaultFixedStep;
    bool SideControlling = false;
    bool _disabled = false;
};
