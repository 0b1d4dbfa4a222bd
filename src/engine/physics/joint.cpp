/*
 * Keeps the scene's side of a joint: waking picks the connected body and creates the proxy that
 * the later calls need, enabling ties the bodies and hands the proxy to the physics world, and
 * disabling undoes both in reverse.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Joint::Describe(Type<Joint>& type) {
    type.Field<&Joint::_connectedBody>("connectedBody")
        .Field<&Joint::_minAngles>("minAngles")
        .Field<&Joint::_maxAngles>("maxAngles");
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Wake() {
    // Starting at the parent keeps this object's own body out of the search.
    if (!_connectedBody && Object().Parent()) _connectedBody = Object().Parent()->GetInParents<RigidBody>();
    if (_connectedBody) _restRotation = _connectedBody->Object().Rotation().Inverse() * Object().Rotation();
    _proxy = std::make_unique<JointProxy>(*this);
}

void Joint::OnEnabled() {
    if (_proxy->Body()) BodyProxy::Of(*_proxy->Body()).TieTo(_connectedBody);
    Use<PhysicsWorld>().Add(*_proxy);
}

void Joint::OnDisabled() {
    Use<PhysicsWorld>().Remove(*_proxy);
    if (_proxy->Body()) BodyProxy::Of(*_proxy->Body()).TieTo(nullptr);
}

}  // namespace engine
