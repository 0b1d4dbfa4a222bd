#pragma once
#include <array>
#include <string>

#include "engine/scene/scene_object.h"

namespace Vantor {

/// A kick for a spring.
struct SpringForce {
    static void Describe(engine::Type<SpringForce>& type);

    SpringForce() = default;
    SpringForce(engine::Vec3 force, int distribution) : Force(force), Distribution(std::max(distribution, 1)) {}

    SpringForce operator*(float factor) const { return {Force * factor, Distribution}; }

    engine::Vec3 Force;
    int Distribution = 1;  ///< Physics steps to spread it over.
};

/// The strengths of a kick whose direction is only known when it happens.
struct SimpleSpringForce {
    static void Describe(engine::Type<SimpleSpringForce>& type);

    SimpleSpringForce() = default;
    SimpleSpringForce(float posForce, float rotForce, int distribution)
        : PosForce(posForce), RotForce(rotForce), Distribution(std::max(distribution, 1)) {}

    float PosForce = 0;
    float RotForce = 0;
    int Distribution = 1;
};

/// A damped spring that drives one property of a transform. Its owner calls `FixedUpdate` every
/// physics step and `Update` every frame.
class Spring {
public:
    enum class Type {
        DontUpdate,
        OverrideLocalPosition,
        AddToLocalPosition,
        OverrideLocalRotation,
        AddToLocalRotation,
        OverrideLocalScale,
        AddToLocalScale,
    };

    /// Fractions for one physics step, 0 to 1 on each axis.
    struct Data {
        static void Describe(engine::Type<Data>& type);
        static constexpr Data Default() { return {engine::Vec3::One() * 0.1f, engine::Vec3::One() * 0.25f}; }

        std::string ToString() const;

        engine::Vec3 Stiffness;
        engine::Vec3 Damping;
    };

    static constexpr int kLongestDistribution = 100;

    Spring() = default;
    Spring(Type type, engine::Ref<engine::SceneObject> transform, engine::Vec3 restVector = {}, float lerpSpeed = 0)
        : LerpSpeed(lerpSpeed), m_Type(type), m_Transform(transform), m_RestPosition(restVector) {}

    float Scale = 1;      ///< Multiplies the position whenever it moves.
    float LerpSpeed = 0;  ///< How fast the written value follows, a second; 0 for at once.

    /// The smoothed value.
    engine::Vec3 Position() const { return m_LerpedPosition; }

    void Adjust(engine::Vec3 stiffness, engine::Vec3 damping) { m_Data = {stiffness, damping}; }
    void Adjust(const Data& data) { m_Data = data; }
    /// Stops it at zero. The smoothed value still has to get there.
    void Reset();

    void AddForce(engine::Vec3 forceVector);
    void AddForce(engine::Vec3 forceVector, int distribution) { AddDistributedForce(forceVector, distribution); }
    void AddForce(const SpringForce& force) { AddDistributedForce(force); }
    /// One share at once, and one in each of the following physics steps.
    void AddDistributedForce(engine::Vec3 force, int distribution);
    void AddDistributedForce(const SpringForce& force) { AddDistributedForce(force.Force, force.Distribution); }

    void FixedUpdate();
    void Update();

private:
    void UpdatePosition();
    void ConsumeDistributedForce();

    Data m_Data;
    Type m_Type = Type::DontUpdate;
    engine::Ref<engine::SceneObject> m_Transform;
    engine::Vec3 m_Position;
    engine::Vec3 m_LerpedPosition;
    engine::Vec3 m_RestPosition;
    engine::Vec3 m_Velocity;
    std::array<engine::Vec3, kLongestDistribution> m_DistributedForce;  ///< Slot 0 is the next step's.
};

struct SpringSettings {
    static void Describe(engine::Type<SpringSettings>& type);
    static constexpr SpringSettings Default() { return {Spring::Data::Default(), Spring::Data::Default()}; }

    Spring::Data Position;
    Spring::Data Rotation;
};

/// How an owner runs its pair of springs.
struct SpringControlInfo {
    static void Describe(engine::Type<SpringControlInfo>& type);

    float SpringLerpSpeed = 25;
    float PositionBobOffset = 0;
    float RotationBobOffset = 0.5f;
    float SpringForceMultiplier = 1;
};

}  // namespace Vantor
