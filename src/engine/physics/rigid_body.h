#pragma once
#include <memory>

#include "engine/scene/component.h"

namespace engine {

class BodyProxy;

enum class ForceMode {
    Force,           ///< Newtons, for one physics step.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< An impulse that ignores the mass.
    Acceleration,    ///< A force that ignores the mass.
};

/// Moves its object under forces and collisions, with the colliders at and below it. A kinematic
/// one follows its object instead, and ignores forces. Moving the object moves either kind.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    void OnEnabled() override;
    void OnDisabled() override;

    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsRotationFrozen() const { return _freezeRotation; }
    void SetFreezeRotation(bool frozen);
    /// Radians a second.
    void SetMaxAngularSpeed(float speed) { _maxAngularSpeed = speed; }

    /// Both are zero while the body is kinematic, and are lost when its object is deactivated.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Along and about its object's axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes it away from `center`, fading to nothing at `radius` (0: no fading). The push comes
    /// from `upwardModifier` metres below the centre, which throws things up.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// It has come to rest, and costs nothing until something disturbs it.
    bool IsSleeping() const;

private:
    friend class BodyProxy;

    /// Null while the body takes no forces.
    BodyProxy* Pushable();

    float _mass = 1;
    float _drag = 0;  ///< The share of its speed lost each second, for small values.
    float _angularDrag = 0.05f;
    float _maxAngularSpeed = 20;
    bool _useGravity = true;
    bool _kinematic = false;
    bool _freezeRotation = false;

    Vec3 _velocity;
    Vec3 _angularVelocity;
    std::unique_ptr<BodyProxy> _proxy;
};

}  // namespace engine
