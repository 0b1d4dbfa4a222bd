#include "engine/physics/physics_world.h"

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// A fast body is swept as a ball a little smaller than itself, so that it ends up just inside what it hits.
constexpr float kSweptShare = 0.8f;
constexpr int kMostSubSteps = 16;

int DepthOf(const BodyProxy* body) {
    int depth = 0;
    for (Ref<SceneObject> above = body->Owner().Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

Vec3 VelocityOf(const ColliderProxy& collider) {
    return collider.Body() ? collider.Body()->Owner().Velocity() : Vec3();
}

bool SetsOffTriggers(const ColliderProxy& collider) { return collider.Body() || collider.IsCharacter(); }

}  // namespace

PhysicsWorld::PhysicsWorld() : _layers(LayerMatrix::Load()), _simulation(*this) {}

void PhysicsWorld::Add(ColliderProxy& collider) {
    collider.Enter(++_lastSerial);
    _stale = true;
    _colliders.push_back(&collider);
    _grid.File(collider);
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
    collider.Leave();
    std::erase(_colliders, &collider);
    _grid.Remove(collider);
}

void PhysicsWorld::Add(BodyProxy& body) {
    _bodies.insert(std::ranges::upper_bound(_bodies, DepthOf(&body), {}, DepthOf), &body);
}

void PhysicsWorld::Add(JointProxy& joint) {
    _joints.push_back(&joint);
    joint.CountOnBodies(1);
}

void PhysicsWorld::Remove(JointProxy& joint) {
    joint.Release(_simulation);
    if (std::erase(_joints, &joint) > 0) joint.CountOnBodies(-1);
}

void PhysicsWorld::Forget(BodyProxy& body) {
    ReleaseJointsOf(body);
    // In the order of enabling, as they would be found among all, since the simulation's order
    // follows from the order of leaving.
    _forgotten.assign(body.Wired().begin(), body.Wired().end());
    std::ranges::sort(_forgotten, {}, &ColliderProxy::Serial);
    for (ColliderProxy* collider : _forgotten) {
        collider->Leave();
        collider->MarkStale();
    }
}

void PhysicsWorld::ReleaseJointsOf(const BodyProxy& body) {
    // Bullets come and go by the hundred among crowds of ragdolls' joints.
    if (!body.HasJoints()) return;
    for (JointProxy* joint : _joints) {
        if (joint->Ties(body)) joint->Release(_simulation);
    }
}

const std::vector<ColliderProxy*>& PhysicsWorld::SyncColliders() {
    // A frame's queries often come one after another with nothing moved between them, and a walk
    // that finds nothing to do still reads every collider's object: a crowd has over a thousand.
    const uint64_t changes = SceneObject::Changes();
    if (changes == _syncedChanges && !_stale) return _colliders;
    _syncedChanges = changes;
    _stale = false;
    for (ColliderProxy* collider : _colliders) {
        if (collider->Sync()) _grid.File(*collider);
    }
    return _colliders;
}

void PhysicsWorld::Ignore(const ColliderProxy& a, const ColliderProxy& b) {
    std::erase_if(_ignored, [](const auto& pair) { return !pair.first.Exists() || !pair.second.Exists(); });
    const auto wholeOf = [](const ColliderProxy& collider) {
        const Ref<RigidBody> body = collider.Owner().AttachedBody();
        return body ? body.Identity() : collider.Owner().Identity();
    };
    _ignored.emplace_back(wholeOf(a), wholeOf(b));
}

bool PhysicsWorld::Meet(const ColliderProxy& a, const ColliderProxy& b) const {
    if (&a == &b || !_layers[a.Layer()].Contains(b.Layer())) return false;
    if (a.Body() && b.Body() && &a.Body()->RagdollRoot() == &b.Body()->RagdollRoot()) return false;
    return std::ranges::none_of(_ignored, [&](const auto& pair) {
        return pair == std::pair(a.Whole(), b.Whole()) || pair == std::pair(b.Whole(), a.Whole());
    });
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first.isStaticObject() && second.isStaticObject()) return false;
    const ColliderProxy* one = ColliderProxy::Behind(first);
    const ColliderProxy* other = ColliderProxy::Behind(second);
    return one && other && Meet(*one, *other);
}

void PhysicsWorld::Simulate(float step) {
    PrepareStep();
    const bool moving = std::ranges::any_of(_bodies, &BodyProxy::IsAwake);
    if (moving) MoveBodies(step);
    // Since the colliders were brought up to date, only moving bodies can have carried any off.
    CollectTriggers(moving ? SyncColliders() : _colliders);

    if (moving) _contacts.Report();
    _triggers.Report();
}

void PhysicsWorld::PrepareStep() {
    const std::vector<ColliderProxy*>& colliders = SyncColliders();
    // Only these can be woken. They are few, and the colliders that move may be many.
    _sleeping.clear();
    std::ranges::copy_if(_bodies, std::back_inserter(_sleeping),
                         [](const BodyProxy* body) { return !body->IsAwake(); });
    // Without a dynamic body that may meet it nothing can run into it, so the simulation may as well
    // not know yet: a crowd's hit zones follow their bones, and only a few kinds of body meet them.
    // Pairs form only between what may meet, so what it doesn't yet know changes none of them.
    LayerMask met;
    for (const BodyProxy* body : _bodies) {
        for (const ColliderProxy* part : body->Parts()) met = met | _layers[part->Layer()];
    }
    for (ColliderProxy* collider : colliders) {
        if (!_bodies.empty() && collider->MoveInSimulation(_simulation, met.Contains(collider->Layer())))
            WakeBodiesAround(*collider);
    }
    for (BodyProxy* body : _bodies) {
        body->Assemble();
        body->Adopt();
        body->BeginStep();
    }
    if (JointsMayHold()) {
        for (JointProxy* joint : _joints) joint->Engage(_simulation);
    }
}

bool PhysicsWorld::JointsMayHold() const {
    // A joint holds only while one of its bodies is simulated, and a crowd's living limbs hang on hundreds.
    return std::ranges::any_of(_bodies, [](const BodyProxy* body) { return body->IsSimulated() && body->HasJoints(); });
}

void PhysicsWorld::WakeBodiesAround(const ColliderProxy& collider) {
    for (BodyProxy* body : _sleeping) {
        if (body->IsAwake()) continue;
        for (const ColliderProxy* part : body->Parts()) {
            if (Intersect(part->WorldBounds(), collider.WorldBounds()) && Meet(*part, collider)) body->WakeUp();
        }
    }
}

void PhysicsWorld::MoveBodies(float step) {
    for (BodyProxy* body : _bodies) CatchFastBody(*body, step);
    const bool jointed = JointsMayHold() && std::ranges::any_of(_joints, &JointProxy::IsAwake);
    const int subSteps = jointed ? Clamp(CeilToInt(step / Simulation::kLongestJointStep - 1e-3f), 1, kMostSubSteps) : 1;
    for (int i = 0; i < subSteps; ++i) {
        _simulation.Step(step / static_cast<float>(subSteps));
        CollectContacts();
    }
    for (BodyProxy* body : _bodies) {
        body->EndStep();
        body->Show(1);
    }
}

void PhysicsWorld::CatchFastBody(BodyProxy& body, float step) {
    if (!body.IsAwake() || body.IsJointed() || body.Parts().empty()) return;
    const ColliderProxy& part = *body.Parts().front();
    const Vec3 motion = body.Owner().Velocity() * step;
    const float radius = part.Shape().InnerRadius() * kSweptShare;
    if (motion.Length() <= radius) return;

    const btSphereShape ball(radius);
    const Ray path(body.CenterOfMass(), motion);
    const Bounds swept =
        BoundsOf(ball, ToBullet(Pose{path.origin})).Including(BoundsOf(ball, ToBullet(Pose{path.origin + motion})));
    std::optional<float> clear;
    for (ColliderProxy* other : CollidersNear(swept)) {
        if (!Intersect(swept, other->WorldBounds()) || !other->IsSolid() || !Meet(part, *other)) continue;
        if (const auto hit = other->Sweep(ball, path, clear.value_or(motion.Length()))) clear = hit->distance;
    }
    // The step then begins with a contact, instead of ending on the far side.
    if (clear) body.Native().translate(ToBullet(path.direction * *clear));
}

void PhysicsWorld::CollectContacts() {
    _simulation.ForEachTouch(
        [this](const btCollisionObject& a, const btCollisionObject& b, const btManifoldPoint& point) {
            const ColliderProxy& one = *ColliderProxy::Behind(a, point.m_index0);
            const ColliderProxy& other = *ColliderProxy::Behind(b, point.m_index1);
            _contacts.Add(one, other, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                          VelocityOf(other) - VelocityOf(one));
        });
}

void PhysicsWorld::CollectTriggers(const std::vector<ColliderProxy*>& colliders) {
    for (ColliderProxy* trigger : colliders) {
        if (!trigger->IsTrigger() || _layers[trigger->Layer()] == LayerMask()) continue;
        for (ColliderProxy* other : CollidersNear(trigger->WorldBounds())) {
            if (!Intersect(trigger->WorldBounds(), other->WorldBounds()) || !other->IsPresent()) continue;
            if (!SetsOffTriggers(*trigger) && !SetsOffTriggers(*other)) continue;
            if (Meet(*trigger, *other) && _simulation.Overlap(trigger->Native(), other->Native()))
                _triggers.Add(*trigger, *other);
        }
    }
}

void PhysicsWorld::ShowBodies(float fraction) {
    for (BodyProxy* body : _bodies) body->Adopt();
    for (BodyProxy* body : _bodies) body->Show(fraction);
}

}  // namespace engine
