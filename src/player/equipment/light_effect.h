#pragma once
#include "engine/scene/component.h"

namespace engine {
class Light;
}

namespace Vantor {

/// Drives the lights in and below its object: fades, a pulse and a flicker.
class LightEffect : public engine::Component {
public:
    enum class PlayMode { Once, Loop };

    struct PulseSettings {
        static void Describe(engine::Type<PulseSettings>& type);

        bool Enabled = false;
        PlayMode Mode = PlayMode::Once;  ///< After a single pulse the light fades out by itself.
        float Duration = 0;              ///< Seconds.
        engine::Color Color;
        float IntensityAmplitude = 0;  ///< At the crest, as a share of the plain intensity.
        float RangeAmplitude = 0;      ///< Likewise.
        float ColorWeight = 0;
    };

    struct NoiseSettings {
        static void Describe(engine::Type<NoiseSettings>& type);

        bool Enabled = false;
        float Intensity = 0;
        float Speed = 1;
    };

    static void Describe(engine::Type<LightEffect>& type);

    void Wake() override;
    void Frame() override;

    void Play(bool fadeIn);
    void Stop(bool fadeOut);
    bool IsPlaying() const { return m_IsPlaying; }

    float IntensityMultiplier = 1;

private:
    /// This frame's height of the pulse, 0 to 1.
    float AdvancePulse();
    void AdvanceFade();
    void SwitchLights(bool on);

    bool m_PlayOnAwake = false;
    float m_Intensity = 1;
    float m_Range = 1;
    engine::Color m_Color = engine::Color::Yellow();
    float m_FadeInTime = 0.5f;
    float m_FadeOutTime = 0.5f;
    PulseSettings m_Pulse;
    NoiseSettings m_Noise;

    std::vector<engine::Ref<engine::Light>> m_Lights;
    bool m_IsPlaying = false;
    bool m_LightsEnabled = false;
    bool m_FadingIn = false;
    bool m_FadingOut = false;
    float m_Weight = 0;
    float m_PulseTimer = 0;
};

}  // namespace Vantor
