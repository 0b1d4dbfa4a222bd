#pragma once
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

class AddExplosionForceOnStart : public engine::Component {
public:
    static void Describe(engine::Type<AddExplosionForceOnStart>& type);

    void Start() override;
    /// Takes the body of its own object as the one to push.
    void GetRigidbody();

private:
    float _force = 500;
    float _radius = 5;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::SceneObject> _explosionPoint;  ///< Its own object when empty.
    engine::Vec3 _offset;
};

/// Sends its body off forwards, leaving behind the child that plays the sound of the shot.
class AddVelocityOnStart : public engine::Component {
public:
    static void Describe(engine::Type<AddVelocityOnStart>& type);

    void Start() override;

private:
    float _force = 50;  ///< Metres a second.
};
