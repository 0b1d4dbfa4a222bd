/*
 * Turns requests for a game speed into one scale that drives time, the physics step and the
 * mixer's pitch together. Requests pass through ChangeTime, which drops them while the controller
 * is disabled or under side control; Apply makes the change and checks neither flag.
 */
#include "foundation/shell/time_controller.h"

#include "engine/audio/audio_mixer.h"

void TimeController::Describe(engine::Type<TimeController>& type) {
    type.Field<&TimeController::SlowMoPitch>("SlowMoPitch")
        .Field<&TimeController::isPaused>("isPaused")
        .Operation<&TimeController::ChangeTime>("ChangeTime")
        .Operation<&TimeController::SetDefaultTime>("SetDefaultTime")
        .Operation<&TimeController::SideControlChangeTime>("SideControlChangeTime")
        .Operation<&TimeController::SideControlSetDefaultTime>("SideControlSetDefaultTime")
        .Operation<&TimeController::Disable>("Disable")
        .Operation<&TimeController::Enable>("Enable");
}

void TimeController::RestoreForSceneChange() {
    engine::Time::SetScale(1);
    engine::Time::SetFixedStep(engine::Time::kDefaultFixedStep);
    // Apply is called directly so that neither flag can block the reset; disabling afterwards
    // keeps later requests from undoing it.
    if (const auto controller = Instance()) {
        controller->Apply(1);
        controller->Disable();
    }
}

void TimeController::ChangeTime(float timeScale) {
    if (!_disabled && !SideControlling) Apply(timeScale);
}

void TimeController::SideControlChangeTime(float timeScale) {
    if (_disabled) return;
    // The speed has to change before the flag goes up, since ChangeTime refuses once it is set.
    // The release below clears the flag first for the same reason.
    ChangeTime(timeScale);
    SideControlling = true;
}

void TimeController::SideControlSetDefaultTime() {
    if (_disabled) return;
    SideControlling = false;
    SetDefaultTime();
}

void TimeController::Apply(float timeScale) {
    engine::Time::SetScale(timeScale);
    // The step shrinks with the scale, so physics keeps its rate in real time: a step of 0.02 at
    // scale 0.5 becomes 0.01, still 50 steps a second.
    engine::Time::SetFixedStep(_defaultFixedDeltaTime * timeScale);
    if (SlowMoPitch) SlowMoPitch->SetFloat("Pitch", timeScale);
}
