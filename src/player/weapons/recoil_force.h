#pragma once
#include "engine/content/type.h"

namespace Vantor {

/// A kick, a little different every time it is read.
class RecoilForce {
public:
    /// For each axis, half of the share by which the kick may vary.
    struct ForceJitter {
        static void Describe(engine::Type<ForceJitter>& type);

        float xJitter = 0, yJitter = 0, zJitter = 0;
    };

    static void Describe(engine::Type<RecoilForce>& type);

    engine::Vec3 PositionForce() const;
    engine::Vec3 RotationForce() const { return Jittered(m_RotForce); }

    int Distribution = 1;  ///< Physics steps.
    ForceJitter JitterForce;

private:
    engine::Vec3 Jittered(engine::Vec3 force) const;

    engine::Vec3 m_RotForce;  ///< Degrees.
    engine::Vec3 m_PosForce;  ///< Centimetres.
};

}  // namespace Vantor
