/*
 * Holds a joint's Bullet constraint for as long as it can act on something. Engaging compares how
 * many of the two bodies are simulated with the count at the last build, and rebuilds from the
 * present pose when that has changed. Releasing does no harm when there is no constraint, and the
 * next engaging builds a new one.
 */
#include "engine/physics/joint_proxy.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// Near a quarter turn of twist, the other two angles lose their meaning.
constexpr float kGreatestTwist = 80 * kRadiansPerDegree;
// Bullet numbers a constraint's axes 0 to 2 for translation and 3 to 5 for rotation. The
// translation limits keep their default of zero, which pins the two origins together.
constexpr int kFirstAngularAxis = 3;

}  // namespace

JointProxy::JointProxy(Joint& joint) : _joint(joint), _body(joint.Object().Get<RigidBody>()) {}

void JointProxy::Engage(Simulation& simulation) {
    if (!_body || !_joint._connectedBody) return Release(simulation);
    BodyProxy& own = BodyProxy::Of(*_body);
    BodyProxy& other = BodyProxy::Of(*_joint._connectedBody);
    // A limb that is switched off or scaled to nothing must not pin the rest to the spot.
    const auto holds = [](const BodyProxy& body) { return body.IsSimulated() || body.Owner().IsKinematic(); };
    const int simulatedBodies = holds(own) && holds(other) ? own.IsSimulated() + other.IsSimulated() : 0;
    if (simulatedBodies != _simulatedBodies) Release(simulation);
    if (simulatedBodies == 0) return;

    // An unsimulated body is an anchor that follows its object, so it is placed anew before each
    // step, and before Build measures from its transform.
    for (BodyProxy* body : {&own, &other}) {
        if (body->IsSimulated()) continue;
        body->Native().setCenterOfMassTransform(body->NativeTransformOfObject());
        body->Native().setLinearVelocity({0, 0, 0});
        body->Native().setAngularVelocity({0, 0, 0});
    }
    if (_native) return;
    Build(own, other);
    simulation.AddJoint(*_native);
    _simulatedBodies = simulatedBodies;
}

void JointProxy::Release(Simulation& simulation) {
    if (_native) simulation.RemoveJoint(*_native);
    _native.reset();
    _simulatedBodies = 0;
}

void JointProxy::CountOnBodies(int change) {
    // Remembered here so that -1 reaches the same bodies as 1 did, even if the joint is connected
    // to another by then.
    if (change > 0) {
        _counted[0] = _body;
        _counted[1] = _joint._connectedBody;
    }
    for (const Ref<RigidBody>& body : _counted) {
        if (body) BodyProxy::Of(*body).CountJoints(change);
    }
}

bool JointProxy::IsAwake() const {
    return _native && (BodyProxy::Of(*_body).IsAwake() || BodyProxy::Of(*_joint._connectedBody).IsAwake());
}

void JointProxy::Build(BodyProxy& own, BodyProxy& other) {
    const Pose pose = _joint.Object().WorldPose();
    const auto tie = [&](Quat rest) {
        _native.emplace(own.Native(), other.Native(), own.Native().getWorldTransform().inverseTimes(ToBullet(pose)),
                        other.Native().getWorldTransform().inverseTimes(ToBullet(Pose{pose.position, rest})), RO_XYZ);
    };
    // The second frame has the rest rotation and the first the present one, so the angles read
    // below are the deviation from rest.
    tie(other.Owner().Object().Rotation() * _joint._restRotation);
    if (std::abs(_native->getAngle(1)) > kGreatestTwist) tie(pose.rotation);

    for (int axis = 0; axis < 3; ++axis) {
        // An animation may have left it past its limits, and snapping back would throw the body.
        const float angle = _native->getAngle(axis);
        // With limits of -40 and 40 degrees and a present angle of 55, the range becomes -40 to
        // 55.
        _native->setLimit(kFirstAngularAxis + axis, std::min(angle, _joint._minAngles[axis] * kRadiansPerDegree),
                          std::max(angle, _joint._maxAngles[axis] * kRadiansPerDegree));
    }
}

}  // namespace engine
