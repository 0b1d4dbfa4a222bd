/*
 * Plays two scripted scenes as routines that wait between their steps. PanicCutscene starts when
 * the level does and moves its object through Sink and LookRound while the animator changes state.
 * CutScene1 starts by itself, raises the pitch of a sound twice after the take-off trigger and
 * then loads the next level. A step that is awaited must end before the next begins; a tween that
 * isn't runs alongside.
 */
#include "level/feedback/cutscenes.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_controls.h"

using namespace engine;

namespace {

constexpr float kFade = 0.25f;
constexpr float kTurnSeconds = 0.5f;
constexpr Vec3 kFlightHeading(0, 90, 0);
constexpr Vec3 kAboutTurn(0, 180, 0);
constexpr float kSinkSeconds = 0.5f;  // At a metre a second.
constexpr float kSecondsDown = 1;

constexpr float kSecondsBeforeTakeOff = 1.3f;
constexpr float kSecondsBetweenRises = 2;
constexpr float kSecondsAfterRises = 3;
constexpr int kPitchSteps = 25;
constexpr float kPitchStep = 0.01f;
constexpr float kPitchStepSeconds = 0.02f;

}  // namespace

void PanicCutscene::Describe(Type<PanicCutscene>& type) {
    type.Field<&PanicCutscene::_animator>("_animator")
        .Required()
        .Field<&PanicCutscene::_fallDelay>("_fallDelay")
        .Field<&PanicCutscene::_startDelay>("_startDelay")
        .Field<&PanicCutscene::_turnDelay>("_turnDelay")
        .Field<&PanicCutscene::_turnAngle>("_turnAngle")
        .Field<&PanicCutscene::_turnSpeed>("_turnSpeed")
        .Operation<&PanicCutscene::StartAction>("StartAction");
}

void PanicCutscene::OnEnabled() { EventManager::onLevelStarted.Add(this, &PanicCutscene::StartAction); }

void PanicCutscene::OnDisabled() { EventManager::onLevelStarted.Remove(this, &PanicCutscene::StartAction); }

void PanicCutscene::Play(std::string_view state) { _animator->CrossFade(state, kFade); }

Routine PanicCutscene::Panic() {
    co_await Seconds(_startDelay);
    // Not awaited: he turns while the run is already playing and _fallDelay is counting.
    TweenRotation(*this, Object(), kFlightHeading, kTurnSeconds).SetEase(Ease::OutSine);
    Play("Run");
    co_await Seconds(_fallDelay);

    Play("Fall");
    co_await Sink();
    co_await Seconds(kSecondsDown);

    Play("Stand Up");
    co_await Seconds(_turnDelay);
    co_await LookRound();

    Play("Scare");
    // Added to the heading LookRound left him with, so he turns his back on it wherever it points.
    TweenLocalRotation(*this, Object(), kAboutTurn, kTurnSeconds, RotateMode::AddLocal);
}

Routine PanicCutscene::Sink() {
    for (float seconds = 0; seconds < kSinkSeconds;) {
        // The time and the drop take the same delta, so he ends about half a metre lower whatever
        // the frame rate.
        seconds += Time::Delta();
        Object().SetPosition(Object().Position() - Vec3::Up() * Time::Delta());
        co_await NextFrame();
    }
}

Routine PanicCutscene::LookRound() {
    // The defaults, 90 degrees at 5 a second, take 18 seconds. The speed must be above 0 for the
    // loop to end, and the last step may carry him past the angle by up to a frame's worth.
    for (float turned = 0; turned < _turnAngle;) {
        const float step = _turnSpeed * Time::Delta();
        turned += step;
        Object().Rotate({0, step, 0});
        co_await NextFrame();
    }
}

void CutScene1::Describe(Type<CutScene1>& type) {
    type.Field<&CutScene1::Animator>("Animator")
        .Required()
        .Field<&CutScene1::LevelManager>("LevelManager")
        .Required()
        .Field<&CutScene1::Audio>("Audio")
        .Required();
}

// About 7.3 seconds in all: 1.3, 0.5 for the first rise, 2, 0.5 for the second and 3.
Routine CutScene1::Play() {
    co_await Seconds(kSecondsBeforeTakeOff);
    Animator->SetTrigger("StartFlying");
    co_await RaisePitch();
    co_await Seconds(kSecondsBetweenRises);
    co_await RaisePitch();
    co_await Seconds(kSecondsAfterRises);
    LevelManager->LoadNextLvl();
}

Routine CutScene1::RaisePitch() {
    // Counted from the start, because 25 separate waits would each be rounded up to whole frames.
    float seconds = 0;
    for (int step = 1; step <= kPitchSteps; ++step) {
        Audio->SetPitch(Audio->Pitch() + kPitchStep);
        // With frames of 0.05 seconds, step 1 waits one frame, step 2 none as 0.05 is past 0.04,
        // and step 3 another.
        while (seconds < static_cast<float>(step) * kPitchStepSeconds) {
            co_await NextFrame();
            seconds += Time::Delta();
        }
    }
}
