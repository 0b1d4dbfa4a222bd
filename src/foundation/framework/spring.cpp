#include "foundation/framework/spring.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "foundation/framework/vector_utils.h"

using engine::Vec3;

namespace Vantor {

void SpringForce::Describe(engine::Type<SpringForce>& type) {
    type.Field<&SpringForce::Force>("Force").Field<&SpringForce::Distribution>("Distribution");
}

void SimpleSpringForce::Describe(engine::Type<SimpleSpringForce>& type) {
    type.Field<&SimpleSpringForce::PosForce>("PosForce")
        .Field<&SimpleSpringForce::RotForce>("RotForce")
        .Field<&SimpleSpringForce::Distribution>("Distribution");
}

void SpringSettings::Describe(engine::Type<SpringSettings>& type) {
    type.Field<&SpringSettings::Position>("Position").Field<&SpringSettings::Rotation>("Rotation");
}

void SpringControlInfo::Describe(engine::Type<SpringControlInfo>& type) {
    type.Field<&SpringControlInfo::SpringLerpSpeed>("SpringLerpSpeed")
        .Field<&SpringControlInfo::PositionBobOffset>("PositionBobOffset")
        .Field<&SpringControlInfo::RotationBobOffset>("RotationBobOffset")
        .Field<&SpringControlInfo::SpringForceMultiplier>("SpringForceMultiplier");
}

void Spring::Data::Describe(engine::Type<Data>& type) {
    type.Field<&Data::Stiffness>("Stiffness").Field<&Data::Damping>("Damping");
}

std::string Spring::Data::ToString() const {
    const auto text = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    return fmt::format("Stiffness: {0} | Damping: {1}", text(Stiffness), text(Damping));
}

void Spring::Reset() {
    m_Position = m_Velocity = {};
    m_DistributedForce.fill({});
}

void Spring::AddForce(Vec3 forceVector) {
    m_Velocity += forceVector;
    UpdatePosition();
}

void Spring::AddDistributedForce(Vec3 force, int distribution) {
    const int steps = engine::Clamp(distribution, 1, kLongestDistribution);
    const Vec3 share = force / static_cast<float>(steps);
    AddForce(share);
    for (int slot = 0; slot < steps - 1; ++slot) m_DistributedForce[slot] += share;
}

void Spring::FixedUpdate() {
    ConsumeDistributedForce();
    m_Velocity += (m_RestPosition - m_Position) * m_Data.Stiffness;
    m_Velocity = m_Velocity * (Vec3::One() - m_Data.Damping);
    UpdatePosition();
}

void Spring::Update() {
    m_LerpedPosition =
        LerpSpeed > 0 ? Lerp(m_LerpedPosition, m_Position, engine::Time::Delta() * LerpSpeed) : m_Position;

    const Vec3 value = m_LerpedPosition;
    switch (m_Type) {
        case Type::DontUpdate:
            return;
        case Type::OverrideLocalPosition:
            return m_Transform->SetLocalPosition(value);
        case Type::AddToLocalPosition:
            return m_Transform->SetLocalPosition(m_Transform->LocalPosition() + value);
        case Type::OverrideLocalRotation:
            return m_Transform->SetLocalEulerAngles(value);
        case Type::AddToLocalRotation:
            return m_Transform->SetLocalEulerAngles(m_Transform->LocalEulerAngles() + value);
        case Type::OverrideLocalScale:
            return m_Transform->SetLocalScale(value);
        case Type::AddToLocalScale:
            return m_Transform->SetLocalScale(m_Transform->LocalScale() + value);
    }
}

void Spring::UpdatePosition() {
    m_Position = Vector3Utils::GetNaNSafeVector3((m_Position + m_Velocity) * Scale);
    m_Velocity = Vector3Utils::GetNaNSafeVector3(m_Velocity);
}

void Spring::ConsumeDistributedForce() {
    if (m_DistributedForce.front() == Vec3()) return;
    AddForce(m_DistributedForce.front());
    for (int slot = 0; slot < kLongestDistribution; ++slot) {
        m_DistributedForce[slot] = slot + 1 < kLongestDistribution ? m_DistributedForce[slot + 1] : Vec3();
        if (m_DistributedForce[slot] == Vec3()) break;
    }
}

}  // namespace Vantor
