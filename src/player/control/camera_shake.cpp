/*
 * Computes how strongly a shake event is felt at a point, and runs single shakes, which push a
 * fading sine wave into two springs until their time is up.
 */
#include "player/control/camera_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Vantor {

namespace {

float RandomSign() { return engine::Random().Range(0, 100) > 50 ? 1.0f : -1.0f; }

}  // namespace

float ShakeEventData::StrengthAt(engine::Vec3 point) const {
    const float squaredDistance = (point - Position).SquaredLength();
    // With a radius of 10, a distance of 5 gives 1 - 25/100 = 0.75. A radius of 0 fails the test,
    // so it never divides by zero.
    return squaredDistance < Radius * Radius ? 1 - squaredDistance / (Radius * Radius) : 0;
}

void CameraShakeSettings::Describe(engine::Type<CameraShakeSettings>& type) {
    type.Field<&CameraShakeSettings::PositionAmplitude>("PositionAmplitude")
        .Field<&CameraShakeSettings::RotationAmplitude>("RotationAmplitude")
        .Field<&CameraShakeSettings::Decay>("Decay")
        .Field<&CameraShakeSettings::Duration>("Duration")
        .Field<&CameraShakeSettings::Speed>("Speed");
}

CameraShake::CameraShake(const CameraShakeSettings& settings, float scale)
    : m_Settings(&settings),
      m_Scale(scale),
      m_Signs{RandomSign(), RandomSign(), RandomSign()},
      m_EndTime(engine::Time::Now() + settings.Duration) {}

bool CameraShake::IsDone() const { return engine::Time::Now() > m_EndTime; }

void CameraShake::Update(Spring& positionSpring, Spring& rotationSpring) const {
    const float remaining = m_EndTime - engine::Time::Now();
    const float phase = remaining * m_Settings->Speed;
    // The limits are reversed to turn time left into progress: with a duration of 2 and 0.5 left,
    // progress is 0.75, and the default curve gives 0.25.
    const float decay = m_Settings->Decay.Evaluate(engine::InverseLerp(m_Settings->Duration, 0, remaining));
    const engine::Vec3 wave =
        engine::Vec3(std::sin(phase), std::cos(phase), std::sin(phase)) * m_Signs * m_Scale * decay;
    positionSpring.AddForce(wave * m_Settings->PositionAmplitude);
    rotationSpring.AddForce(wave * m_Settings->RotationAmplitude);
}

}  // namespace Vantor
