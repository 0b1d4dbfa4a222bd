/*
 * Blows a character apart, either for good or so that it can be put back. The invoker hides the
 * intact objects, works out one blast centre and passes it to each remaining piece. DestroyBody
 * detaches a piece and throws it a frame later, while JustForce shows and throws it in place.
 * Recovery relies on the local pose that Wake recorded, and brings the hidden objects back.
 */
#include "level/enemies/loose_parts.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace {
constexpr float kBlastRadius = 2;
constexpr float kSecondsLoose = 2;
}  // namespace

void DestructibleBodyPart::Describe(Type<DestructibleBodyPart>& type) {
    type.Field<&DestructibleBodyPart::_individualForceMultiplier>("_individualForceMultiplier")
        .Field<&DestructibleBodyPart::_referencedBodyPart>("_referencedBodyPart")
        .Operation<&DestructibleBodyPart::Recovery>("Recovery");
}

void DestructibleBodyPart::Wake() {
    // Recorded relative to the parent, so that Recovery fits the piece back on wherever the
    // character has moved since.
    _startPose = {Object().LocalPosition(), Object().LocalRotation()};
    _rigidbody = Object().Get<RigidBody>();
    if (!_rigidbody) _rigidbody = Object().Add<RigidBody>();
    // Kinematic until thrown, so that the piece stays with the character instead of falling.
    _rigidbody->SetKinematic(true);
}

void DestructibleBodyPart::DestroyBody(float power, Vec3 forcePosition, float upwardModifier) {
    // The piece starts from where the animated limb is at this moment, not from its own resting
    // place.
    Object().SetPosition(_referencedBodyPart->Position());
    // A skinned mesh follows its bones, so it must become a plain one before the piece can fly on
    // its own.
    if (const Ref<SkinnedMeshRenderer> skin = Object().Get<SkinnedMeshRenderer>()) skin->ConvertToMeshRenderer();
    Object().SetParent(nullptr);
    RunTask(ThrowNextFrame(power, forcePosition, upwardModifier));
}

Routine DestructibleBodyPart::ThrowNextFrame(float power, Vec3 forcePosition, float upwardModifier) {
    // By the next frame the piece is a plain mesh without a parent, and only then does it get its
    // collider and its push. Its two seconds count from the throw.
    co_await NextFrame();
    Object().Add<BoxCollider>();
    Throw(power, forcePosition, upwardModifier);
    Object().DestroyAfter(kSecondsLoose);
}

void DestructibleBodyPart::JustForce(float power, Vec3 forcePosition, float upwardModifier) {
    Object().SetActive(true);
    Throw(power, forcePosition, upwardModifier);
}

void DestructibleBodyPart::Throw(float power, Vec3 forcePosition, float upwardModifier) {
    // Forces don't move a kinematic body, so it is released before the push.
    _rigidbody->SetKinematic(false);
    // The multiplier scales the strength and not the radius: 0.5 with a power of 10 pushes with 5.
    _rigidbody->AddExplosionForce(_individualForceMultiplier * power, forcePosition, kBlastRadius, upwardModifier,
                                  ForceMode::Impulse);
}

void DestructibleBodyPart::Recovery() {
    // There is no body until Wake has run, and so no recorded pose to return to.
    if (!_rigidbody) return;
    // Physics lets go first, so that it can't carry the piece away from the restored pose.
    _rigidbody->SetKinematic(true);
    Object().SetLocalPosition(_startPose.position);
    Object().SetLocalRotation(_startPose.rotation);
    Object().SetActive(false);
}

void DestructibleBodyPartInvoker::Describe(Type<DestructibleBodyPartInvoker>& type) {
    type.Field<&DestructibleBodyPartInvoker::_destructibleBodyParts>("_destructibleBodyParts")
        .Required()
        .Field<&DestructibleBodyPartInvoker::_toDisable>("_toDisable")
        .Required()
        .Field<&DestructibleBodyPartInvoker::_forceCenter>("_forceCenter")
        .Required()
        .Field<&DestructibleBodyPartInvoker::_forceOffset>("_forceOffset")
        .Field<&DestructibleBodyPartInvoker::_force>("_force")
        .Field<&DestructibleBodyPartInvoker::_upwardModifier>("_upwardModifier")
        .Field<&DestructibleBodyPartInvoker::_justForce>("_justForce")
        .Operation<&DestructibleBodyPartInvoker::Destruct>("Destruct")
        .Operation<&DestructibleBodyPartInvoker::Recovery>("Recovery");
}

void DestructibleBodyPartInvoker::Destruct() {
    for (const Ref<SceneObject>& object : _toDisable) object->SetActive(false);
    // The offset is added in world axes and doesn't turn with the character. The centre is worked
    // out once, so that the pieces fly from the same point.
    const Vec3 center = _forceCenter->Position() + _forceOffset;
    for (const Ref<DestructibleBodyPart>& piece : _destructibleBodyParts) {
        if (!piece) continue;  // Torn off by an earlier blast.
        if (_justForce) {
            piece->JustForce(_force, center, _upwardModifier);
        } else {
            piece->DestroyBody(_force, center, _upwardModifier);
        }
    }
}

void DestructibleBodyPartInvoker::Recovery() {
    for (const Ref<SceneObject>& object : _toDisable) object->SetActive(true);
    for (const Ref<DestructibleBodyPart>& piece : _destructibleBodyParts) {
        // Pieces that were torn off and destroyed are skipped and don't come back.
        if (piece) piece->Recovery();
    }
}
