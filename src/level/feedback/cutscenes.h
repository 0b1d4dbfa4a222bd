#pragma once
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine
class LevelManager;

/// A bystander who bolts when the level starts, trips, gets up, looks round and takes fright.
class PanicCutscene : public engine::Component {
public:
    static void Describe(engine::Type<PanicCutscene>& type);

    void OnEnabled() override;
    void OnDisabled() override;
    void StartAction() { Run(Panic()); }

private:
    engine::Routine Panic();
    engine::Routine Sink();
    engine::Routine LookRound();
    void Play(std::string_view state);

    engine::Ref<engine::Animator> _animator;
    float _fallDelay = 0;
    float _startDelay = 0;
    float _turnDelay = 3;
    float _turnAngle = 90;
    float _turnSpeed = 5;  ///< Degrees a second.
};

/// The intro: an engine spins up, the aircraft leaves, and the first level loads.
class CutScene1 : public engine::Component {
public:
    static void Describe(engine::Type<CutScene1>& type);

    void Start() override { Run(Play()); }

    engine::Ref<engine::Animator> Animator;
    engine::Ref<::LevelManager> LevelManager;
    engine::Ref<engine::AudioSource> Audio;

private:
    engine::Routine Play();
    engine::Routine RaisePitch();
};
