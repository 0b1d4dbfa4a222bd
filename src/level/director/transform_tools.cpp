/*
 * Small scene helpers: one pushes a root object into the ITransform parts below it, one holds
 * plain data, and two turn their object every frame, towards a target or to match a camera's
 * rotation.
 */
#include "level/director/transform_tools.h"

#include "engine/render/camera.h"

void TransformSetup::Describe(engine::Type<TransformSetup>& type) {
    type.Field<&TransformSetup::_root>("_root").Operation<&TransformSetup::SetTransform>("SetTransform");
}

void TransformSetup::SetTransform() {
    for (const auto& part : Object().GetAllInChildren<ITransform>()) part->SetTransform(_root);
}

void TransformData::Describe(engine::Type<TransformData>& type) {
    type.Field<&TransformData::Position>("Position")
        .Field<&TransformData::Rotation>("Rotation")
        .Field<&TransformData::Scale>("Scale");
}

void LookAt::Describe(engine::Type<LookAt>& type) {
    type.Field<&LookAt::_target>("_target")
        .Field<&LookAt::_rotationSpeed>("_rotationSpeed")
        .Field<&LookAt::isEnemy>("isEnemy")
        .Operation<&LookAt::SetTarget>("SetTarget");
}

void LookAt::Frame() {
    // An enemy with no target yet keeps its rotation. Any other object must have _target set.
    if (isEnemy && !Target()) return;
    Object().LookAt((isEnemy ? Target() : _target)->Position());
}

void LookCameraTransform::Start() {
    // There is no main camera during the third-person ride.
    const auto camera = engine::Camera::Main() ? engine::Camera::Main() : engine::Camera::Showing();
    // The camera is chosen once, here; with none found, Frame leaves the rotation alone.
    if (camera) _cameraTransform = camera->Object();
}

void LookCameraTransform::Frame() {
    if (_cameraTransform) Object().SetRotation(_cameraTransform->Rotation());
}
