#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

/// A piece of a character that can be blown off it.
class DestructibleBodyPart : public engine::Component {
public:
    static void Describe(engine::Type<DestructibleBodyPart>& type);

    void Wake() override;

    /// Tears it off for good; it is gone two seconds later.
    void DestroyBody(float power, engine::Vec3 forcePosition, float upwardModifier);
    /// Shows and throws it, until `Recovery` puts it back.
    void JustForce(float power, engine::Vec3 forcePosition, float upwardModifier);
    void Recovery();

private:
    engine::Routine ThrowNextFrame(float power, engine::Vec3 forcePosition, float upwardModifier);
    void Throw(float power, engine::Vec3 forcePosition, float upwardModifier);

    float _individualForceMultiplier = 1;
    engine::Ref<engine::SceneObject> _referencedBodyPart;  ///< The limb of the animated body that it stands for.
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Pose _startPose;  ///< Local.
};

/// Blows a character to pieces.
class DestructibleBodyPartInvoker : public engine::Component {
public:
    static void Describe(engine::Type<DestructibleBodyPartInvoker>& type);

    void Destruct();
    void Recovery();

private:
    std::vector<engine::Ref<DestructibleBodyPart>> _destructibleBodyParts;
    std::vector<engine::Ref<engine::SceneObject>> _toDisable;
    engine::Ref<engine::SceneObject> _forceCenter;
    engine::Vec3 _forceOffset;
    float _force = 0;
    float _upwardModifier = 1;
    bool _justForce = false;
};
