/*
 * Turns the stored settings of a kick into force vectors. Both readers go through Jittered, so two
 * reads of one kick may differ, and a caller that needs the same value twice must keep it.
 */
#include "player/weapons/recoil_force.h"

#include "foundation/framework/vector_utils.h"

namespace Vantor {

namespace {
constexpr float kCentimetresInMetre = 100;
}

void RecoilForce::ForceJitter::Describe(engine::Type<ForceJitter>& type) {
    type.Field<&ForceJitter::xJitter>("xJitter").Field<&ForceJitter::yJitter>("yJitter").Field<&ForceJitter::zJitter>(
        "zJitter");
}

void RecoilForce::Describe(engine::Type<RecoilForce>& type) {
    type.Field<&RecoilForce::m_RotForce>("m_RotForce")
        .Field<&RecoilForce::m_PosForce>("m_PosForce")
        .Field<&RecoilForce::Distribution>("Distribution")
        .Field<&RecoilForce::JitterForce>("JitterForce");
}

// Positions are stored in centimetres: without jitter, 5 is read as 0.05. Rotations need no
// conversion.
engine::Vec3 RecoilForce::PositionForce() const { return Jittered(m_PosForce) / kCentimetresInMetre; }

engine::Vec3 RecoilForce::Jittered(engine::Vec3 force) const {
    return Vector3Utils::JitterVector(force, JitterForce.xJitter, JitterForce.yJitter, JitterForce.zJitter);
}

}  // namespace Vantor
