/*
 * Changes the flow of time and the light of a level. The slow motion and the pause both work
 * through TimeController: one takes its side control for as long as its object lives, the other
 * sets the scale and a separate isPaused flag. The day and night switch writes a group of settings
 * into the scene's environment and its directional lights.
 */
#include "level/feedback/time_effects.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "foundation/shell/time_controller.h"
#include "player/damage/layer_changer.h"

namespace {
constexpr float kBottleTimeScale = 0.2f;
constexpr float kFramesStillPaused = 2;
}  // namespace

void SlowMotionMolotov::Start() {
    _timeController = TimeController::Instance();
    if (_timeController) _timeController->SideControlChangeTime(kBottleTimeScale);
}

// Does nothing when Start found no controller, since there is then no hold to release.
void SlowMotionMolotov::OnDestroyed() {
    if (_timeController) _timeController->SideControlSetDefaultTime();
}

void PauseMenu::Describe(engine::Type<PauseMenu>& type) {
    type.Field<&PauseMenu::_timeController>("_timeController")
        .Required()
        .Field<&PauseMenu::onPutAway>("onPutAway")
        .Operation<&PauseMenu::Pause>("Pause")
        .Operation<&PauseMenu::SetNormalTime>("SetNormalTime")
        .Operation<&PauseMenu::RemovePause>("RemovePause");
}

void PauseMenu::OnPutAway() {
    // A pause can't stop a time scale that something else drives, as the kill shot does.
    if (_timeController->IsEnabled()) onPutAway.Raise();
}

void PauseMenu::Pause() {
    // Drops a RemovePause still waiting from an earlier SetNormalTime. Otherwise, pausing again
    // within those two frames would lose the isPaused flag while time stands still.
    CancelDelayedCalls();
    // A thrown bottle's hold on time would otherwise keep the fight going behind the pause screen.
    _timeController->SideControlSetDefaultTime();
    // Comes after the release above, so that zero is the last scale asked for.
    _timeController->ChangeTime(0);
    _timeController->isPaused = true;
}

// Time is set back at once and only the flag lags behind. The delay is reckoned from the current
// real frame time: at 0.02 seconds a frame it is 0.04.
void PauseMenu::SetNormalTime() {
    _timeController->SetDefaultTime();
    CallLater(kFramesStillPaused * engine::Time::RealDelta(), [this] { RemovePause(); });
}

// Clears only the flag; the time scale is left to SetNormalTime.
void PauseMenu::RemovePause() { _timeController->isPaused = false; }

void EnvironmantTimeController::DayTimeSettings::Describe(engine::Type<DayTimeSettings>& type) {
    type.Field<&DayTimeSettings::skyBoxMaterial>("skyBoxMaterial")
        .Field<&DayTimeSettings::isSkyBoxRS>("isSkyBoxRS")
        .Field<&DayTimeSettings::skyBoxIntensityRS>("skyBoxIntensityRS")
        .Field<&DayTimeSettings::colorRS>("colorRS")
        .Field<&DayTimeSettings::isFog>("isFog")
        .Field<&DayTimeSettings::fogColor>("fogColor")
        .Field<&DayTimeSettings::lightColor>("lightColor")
        .Field<&DayTimeSettings::allLightMultiplier>("allLightMultiplier");
}

void EnvironmantTimeController::Describe(engine::Type<EnvironmantTimeController>& type) {
    type.Field<&EnvironmantTimeController::_dayTimeSettings>("_dayTimeSettings")
        .Field<&EnvironmantTimeController::_nightTimeSettings>("_nightTimeSettings")
        .Field<&EnvironmantTimeController::_isNight>("_isNight")
        .Operation<&EnvironmantTimeController::MakeDay>("MakeDay")
        .Operation<&EnvironmantTimeController::MakeNight>("MakeNight");
}

void EnvironmantTimeController::MakeNight() {
    ChangeSettings(_nightTimeSettings);
    // Inactive objects are included, so that those switched on later have been changed too.
    for (const auto& changer : engine::FindAllInScene<LayerChanger>(engine::Inactive::Include)) changer->Change();
}

void EnvironmantTimeController::ChangeSettings(const DayTimeSettings& settings) {
    // While the scene wakes, its own environment is not enabled yet.
    const auto own = engine::FindInScene<engine::Environment>();
    // Falls back on the environment in force when the scene has none to be found.
    engine::Environment& environment = own ? *own : engine::Environment::Current();
    if (settings.isSkyBoxRS) {
        environment.ambientMode = engine::Environment::AmbientMode::Sky;
        environment.ambientIntensity = settings.skyBoxIntensityRS;
    } else {
        environment.ambientMode = engine::Environment::AmbientMode::Flat;
        // Sky, equator and ground get the same colour, which makes the ambient light even from all
        // directions.
        environment.ambientSky = environment.ambientEquator = environment.ambientGround = settings.colorRS;
    }
    environment.sky = settings.skyBoxMaterial;
    environment.fog = settings.isFog;
    // Without fog the old fog colour is left in place.
    if (settings.isFog) environment.fogColor = settings.fogColor;

    for (const auto& light : engine::FindAllInScene<engine::Light>()) {
        // Lamps and other local lights keep their own colour and strength.
        if (light->GetKind() != engine::Light::Kind::Directional) continue;
        light->SetColor(settings.lightColor);
        // Works on the light's present intensity, so applying settings twice compounds: 1 with a
        // multiplier of 0.5 becomes 0.5, then 0.25.
        light->SetIntensity(light->Intensity() * settings.allLightMultiplier);
    }
}
