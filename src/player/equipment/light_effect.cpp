/*
 * Fades, pulses and flickers a group of lights. `Play` and `Stop` mostly set state, and `Frame`
 * turns it into intensity, range and colour, switching the lights on when they are first needed.
 * `m_Weight` carries the fade from 0 to 1. After a fading stop the effect no longer counts as
 * playing, yet `Frame` goes on until the weight reaches 0 and the lights go off.
 */
#include "player/equipment/light_effect.h"

#include "engine/render/light.h"

namespace Vantor {

namespace Time = engine::Time;

namespace {
constexpr float kShortestPulse = 0.001f;

/// The share of a fade that this frame covers.
float FadeStep(float fadeSeconds) { return fadeSeconds > 0 ? Time::Delta() / fadeSeconds : 1; }
}  // namespace

void LightEffect::PulseSettings::Describe(engine::Type<PulseSettings>& type) {
    type.Field<&PulseSettings::Enabled>("Enabled")
        .Field<&PulseSettings::Mode>("Mode")
        .Field<&PulseSettings::Duration>("Duration")
        .Field<&PulseSettings::Color>("Color")
        .Field<&PulseSettings::IntensityAmplitude>("IntensityAmplitude")
        .Field<&PulseSettings::RangeAmplitude>("RangeAmplitude")
        .Field<&PulseSettings::ColorWeight>("ColorWeight");
}

void LightEffect::NoiseSettings::Describe(engine::Type<NoiseSettings>& type) {
    type.Field<&NoiseSettings::Enabled>("Enabled")
        .Field<&NoiseSettings::Intensity>("Intensity")
        .Field<&NoiseSettings::Speed>("Speed");
}

void LightEffect::Describe(engine::Type<LightEffect>& type) {
    type.Field<&LightEffect::m_PlayOnAwake>("m_PlayOnAwake")
        .Field<&LightEffect::m_Intensity>("m_Intensity")
        .Field<&LightEffect::m_Range>("m_Range")
        .Field<&LightEffect::m_Color>("m_Color")
        .Field<&LightEffect::m_FadeInTime>("m_FadeInTime")
        .Field<&LightEffect::m_FadeOutTime>("m_FadeOutTime")
        .Field<&LightEffect::m_Pulse>("m_Pulse")
        .Field<&LightEffect::m_Noise>("m_Noise")
        .Operation<&LightEffect::Play>("Play")
        .Operation<&LightEffect::Stop>("Stop");
}

void LightEffect::Wake() {
    m_Lights = Object().GetAllInChildren<engine::Light>(engine::Inactive::Include);
    SwitchLights(false);
    if (m_PlayOnAwake) Play(true);
}

void LightEffect::Play(bool fadeIn) {
    // Playing again during a fade-out does get through, since `Stop` has already cleared the flag,
    // and starts from a fresh weight.
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    m_PulseTimer = 0;
    m_FadingIn = fadeIn;
    m_FadingOut = false;
    m_Weight = fadeIn ? 0 : 1;
}

void LightEffect::Stop(bool fadeOut) {
    m_IsPlaying = m_FadingIn = false;
    // The fade starts from the present weight: stopped at 0.4 with a fade-out time of 0.5, the
    // light is gone after about 0.2 seconds.
    m_FadingOut = fadeOut;
    if (fadeOut) return;
    m_Weight = 0;
    SwitchLights(false);
}

void LightEffect::Frame() {
    if (!m_IsPlaying && !m_LightsEnabled) return;
    if (!m_LightsEnabled) SwitchLights(true);

    const float pulse = m_IsPlaying && m_Pulse.Enabled ? AdvancePulse() : 0;
    // The noise is sampled by global time, so effects with equal settings flicker in step.
    const float noise = m_Noise.Enabled ? engine::PerlinNoise(Time::Now() * m_Noise.Speed, 0) * m_Noise.Intensity : 0;
    // Comes after the pulse, because the end of a single pulse calls `Stop(true)` and its fade
    // then begins in this same frame.
    AdvanceFade();

    for (const auto& light : m_Lights) {
        light->SetIntensity(IntensityMultiplier * m_Weight * m_Intensity *
                            (1 + pulse * m_Pulse.IntensityAmplitude + noise));
        // The weight is left out here, so a fade dims the light without shrinking its reach.
        light->SetRange(m_Range * (1 + pulse * m_Pulse.RangeAmplitude + noise));
        light->SetColor(Lerp(m_Color, m_Pulse.Color, pulse * m_Pulse.ColorWeight));
    }
}

float LightEffect::AdvancePulse() {
    // Taken before the timer moves on, so the first frame starts at 0. The lower bound keeps a
    // duration of 0 from dividing by zero.
    const float turn = m_PulseTimer / std::max(m_Pulse.Duration, kShortestPulse);
    m_PulseTimer += Time::Delta();
    if (m_PulseTimer > m_Pulse.Duration) {
        m_PulseTimer = 0;
        if (m_Pulse.Mode == PlayMode::Once) Stop(true);
    }
    // A smooth rise and fall: a turn of 0 gives 0, a quarter 0.5, a half 1, and a full turn 0
    // again, so loops join without a jump.
    return (1 - std::cos(2 * engine::kPi * turn)) / 2;
}

void LightEffect::AdvanceFade() {
    if (m_FadingIn) {
        m_Weight = engine::MoveTowards(m_Weight, 1, FadeStep(m_FadeInTime));
        m_FadingIn = m_Weight < 1;
    } else if (m_FadingOut) {
        m_Weight = engine::MoveTowards(m_Weight, 0, FadeStep(m_FadeOutTime));
        m_FadingOut = m_Weight > 0;
        if (!m_FadingOut) SwitchLights(false);
    }
}

void LightEffect::SwitchLights(bool on) {
    m_LightsEnabled = on;
    for (const auto& light : m_Lights) light->SetEnabled(on);
}

}  // namespace Vantor
