#pragma once
#include "engine/core/curve.h"
#include "foundation/framework/message.h"
#include "foundation/framework/spring.h"

namespace Vantor {

enum class ShakeType { Explosion };

struct ShakeEventData {
    /// 1 at the centre, falling with the squared distance to 0 at the radius.
    float StrengthAt(engine::Vec3 point) const;

    engine::Vec3 Position;
    float Radius = 0;
    float Scale = 1;
    Vantor::ShakeType ShakeType = Vantor::ShakeType::Explosion;
};

struct ShakeManager {
    static inline Message<ShakeEventData> ShakeEvent;
};

struct CameraShakeSettings {
    static void Describe(engine::Type<CameraShakeSettings>& type);

    engine::Vec3 PositionAmplitude;
    engine::Vec3 RotationAmplitude;
    engine::Curve Decay = engine::Curve::Linear(0, 1, 1, 0);  ///< Over the shake's progress, 0 to 1.
    float Duration = 0;                                       ///< Seconds.
    float Speed = 0;                                          ///< Radians a second.
};

/// One running shake. Its settings, which belong to an asset, must outlive it.
class CameraShake {
public:
    CameraShake(const CameraShakeSettings& settings, float scale);

    bool IsDone() const;
    /// One physics step.
    void Update(Spring& positionSpring, Spring& rotationSpring) const;

private:
    const CameraShakeSettings* m_Settings;
    float m_Scale;
    engine::Vec3 m_Signs;
    float m_EndTime;
};

}  // namespace Vantor
