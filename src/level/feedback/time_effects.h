#pragma once
#include "engine/scene/component.h"

namespace engine {
class Material;
}
class TimeController;

/// Holds the game in slow motion for as long as its object exists.
class SlowMotionMolotov : public engine::Component {
public:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Ref<TimeController> _timeController;
};

/// Stops time, and lets it run again.
class PauseMenu : public engine::Component {
public:
    static void Describe(engine::Type<PauseMenu>& type);

    void OnDestroyed() override { SetNormalTime(); }
    void OnPutAway() override;

    void Pause();
    /// The pause flag stays for two more frames, so that the touch that resumes doesn't reach the game.
    void SetNormalTime();
    void RemovePause();

    /// The game has gone to the background: the level opens its pause, so that the fight doesn't
    /// start again under a finger that isn't ready.
    engine::Event<> onPutAway;

private:
    engine::Ref<TimeController> _timeController;
};

/// Lights the scene as by day or by night.
class EnvironmantTimeController : public engine::Component {
public:
    struct DayTimeSettings {
        static void Describe(engine::Type<DayTimeSettings>& type);

        engine::Ref<engine::Material> skyBoxMaterial;
        bool isSkyBoxRS = false;  ///< Ambient light from the sky, instead of `colorRS`.
        float skyBoxIntensityRS = 1;
        engine::Color colorRS;
        bool isFog = false;
        engine::Color fogColor;
        engine::Color lightColor;
        float allLightMultiplier = 1;  ///< Multiplies again each time it is applied.
    };

    static void Describe(engine::Type<EnvironmantTimeController>& type);

    void Wake() override { _isNight ? MakeNight() : MakeDay(); }

    void MakeDay() { ChangeSettings(_dayTimeSettings); }
    void MakeNight();
    void ChangeSettings(const DayTimeSettings& settings);

private:
    DayTimeSettings _dayTimeSettings;
    DayTimeSettings _nightTimeSettings;
    bool _isNight = false;
};
