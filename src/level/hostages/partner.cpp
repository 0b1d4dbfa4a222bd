/*
 * Walks a character along a shrinking list of points, where the front entry is the current goal.
 * Each physics step turns her toward it and, while CanMove is set, drives the rigid body there; on
 * arrival the point is dropped. A point marked isMustSit also clears CanMove, and she then stays
 * until MoveToNextPoint is called.
 */
#include "level/hostages/partner.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "level/ai/facing.h"

using namespace engine;

namespace {
constexpr AnimatorName kIsRun = "isRun";
constexpr AnimatorName kIsSit = "isSit";
constexpr float kTagDelay = 0.5f;
}  // namespace

void PartnerPoint::Describe(Type<PartnerPoint>& type) { type.Field<&PartnerPoint::isMustSit>("isMustSit"); }

void Partner::Describe(Type<Partner>& type) {
    type.Field<&Partner::targets>("targets")
        .Field<&Partner::Speed>("Speed")
        .Field<&Partner::Spawnpoint>("Spawnpoint")
        .Field<&Partner::WaitTime>("WaitTime")
        .Field<&Partner::targetDistanceToPoint>("targetDistanceToPoint")
        .Field<&Partner::_rotationSpeed>("_rotationSpeed")
        .Field<&Partner::_rigidbody>("_rigidbody")
        .Required()
        .Field<&Partner::TagPrefab>("TagPrefab")
        .Field<&Partner::Animator>("Animator")
        .Required()
        .Field<&Partner::CanMove>("CanMove")
        .Operation<&Partner::MoveToNextPoint>("MoveToNextPoint")
        .Operation<&Partner::CreateTag>("CreateTag");
}

void Partner::PhysicsStep() {
    if (targets.empty()) return;
    const Vec3 way = targets.front()->Object().Position() - Object().Position();
    Distance = way.Length();
    directionVector = way.Normalized();
    // Turning goes on while she sits, and toward the last point too. Height is left out so that
    // she does not tilt.
    Facing::Blend(Object(), way.WithY(0), _rotationSpeed * Time::Delta());

    // With one point left there is nowhere to walk.
    if (!CanMove || targets.size() < 2) return;
    if (Distance > targetDistanceToPoint) {
        // Speed is scaled by step and mass: 2 at a 0.02 s step and a mass of 50 gives 2 metres a
        // second. Changing the mass or the step changes her pace.
        _rigidbody->SetVelocity(directionVector * (Speed * Time::Delta() * _rigidbody->Mass()));
    } else {
        ReachPoint();
    }
}

void Partner::ReachPoint() {
    // Read before the erase below, which removes this point from the list.
    isMustToSit = targets.front()->isMustSit;
    _rigidbody->SetVelocity({});
    // Without sitting, CanMove stays set and the next physics step heads for the following point.
    if (isMustToSit) Sit();
    targets.erase(targets.begin());
}

void Partner::Sit() {
    if (isDead) return;
    CanMove = false;
    Animator->SetBool(kIsRun, false);
    Animator->SetBool(kIsSit, true);
    CallLater(kTagDelay, [this] { CreateTag(); });
}

void Partner::CreateTag() {
    if (TagPrefab) TagPrefab->Instantiate(Pose{Spawnpoint->Position()});
}

void Partner::MoveToNextPoint() {
    Animator->SetBool(kIsSit, false);
    // ReachPoint has already dropped the old point, so it is enough to allow movement again. She
    // leaves the sitting pose at once but runs only after WaitTime.
    Run(RunAfterWait());
}

Routine Partner::RunAfterWait() {
    co_await Seconds(WaitTime);
    CanMove = true;
    Animator->SetBool(kIsRun, true);
}
