/*
 * Keeps a collider's shape, bounds and pose in step with its object, and answers rays and sweeps
 * against it. Sync calls Refresh when something has changed; that finds the body again, rebuilds
 * the shape if it differs, places it and joins it to a dynamic body or to the simulation as a
 * fixed object. Moves reach the simulation later, through MoveInSimulation. Queries use the
 * proxy's own bounds and shape, so they also work for triggers, which never join.
 */
#include "engine/physics/collider_proxy.h"

#include "engine/core/library_time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_capsule.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// How far past its bounds a collider is still searched, so that a flat mesh has some depth.
constexpr float kSearchMargin = 0.05f;

}  // namespace

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 min, max;
    shape.getAabb(transform, min, max);
    return {FromBullet(min), FromBullet(max)};
}

ColliderProxy& ColliderProxy::Of(Collider& collider) {
    if (!collider._proxy) collider._proxy = std::make_unique<ColliderProxy>(collider);
    return *collider._proxy;
}

ColliderProxy* ColliderProxy::Behind(const btCollisionObject& object, int part) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        // The part is clamped, so an index of -1 gives the first child. The pointer sits on the
        // child shape, not on the object, because one body can hold several colliders.
        shape = compound.getChildShape(Clamp(part, 0, compound.getNumChildShapes() - 1));
    }
    return static_cast<ColliderProxy*>(shape->getUserPointer());
}

ColliderProxy::ColliderProxy(Collider& collider)
    : _isCharacter(dynamic_cast<CharacterCapsule*>(&collider) != nullptr),
      _object(collider.Object()),
      _collider(collider) {
    _native.setFriction(collider._friction);
    _native.setRestitution(collider._bounciness);
    // Bullet skips pairs in which neither object is active, so fixed colliders cost nothing
    // against each other.
    _native.forceActivationState(ISLAND_SLEEPING);
}

void ColliderProxy::Enter(uint64_t serial) {
    _serial = serial;
    // Forces a full refresh at the next Sync, which joins it again even if its object never moved.
    _stale = true;
}

void ColliderProxy::MarkStale() {
    _stale = true;
    Use<PhysicsWorld>().NoteStale();
}

void ColliderProxy::Leave() {
    // Must come before the wiring is cut, since it needs the body to remove the part from.
    Withdraw();
    WireTo(nullptr);
}

void ColliderProxy::WireTo(BodyProxy* body) {
    if (body == _body) return;
    // Both sides change together, so that a body's list holds exactly the proxies that point to
    // it.
    if (_body) std::erase(_body->Wired(), this);
    _body = body;
    if (_body) _body->Wired().push_back(this);
}

Handle ColliderProxy::Whole() const { return _body ? _body->Owner().Identity() : _collider.Identity(); }

void ColliderProxy::Refresh() {
    _version = _object.TransformVersion();
    // The exchange stands first because a true operand before it would leave the stale flag set.
    const bool rewired = std::exchange(_stale, false) || _layer != _object.Layer() || _parent != _object.Parent();
    if (rewired) {
        // Leaves the old body or the simulation while the old wiring still tells which it was.
        Withdraw();
        const Ref<RigidBody> body = _collider.AttachedBody();
        WireTo(body ? &BodyProxy::Of(*body) : nullptr);
        _parent = _object.Parent();
        _layer = _object.Layer();
        _isTrigger = _collider.IsTrigger();
    }
    // Only a change to the collider, which marks it stale, or to the scale can change the shape it wants.
    bool reshaped = false;
    if (const Vec3 scale = _object.WorldScale(); rewired || scale != _shapedAtScale) {
        _shapedAtScale = scale;
        const ColliderShape shape = WantedShape();
        // A new scale need not mean a new shape: a sphere scaled (1, 2, 3) and then (3, 2, 1)
        // stays the same.
        reshaped = !_shape.Matches(shape);
        if (reshaped) Rebuild(shape);
    }
    Place();
    // Comes after Place, so that it joins at its present pose. A plain move needs no joining.
    if (rewired || reshaped) Join();
}

ColliderShape ColliderProxy::WantedShape() const {
    ColliderShape shape = _collider.Shape();
    // Only a mesh needs its body looked at, which most colliders would read for nothing.
    const bool moves = shape.kind == ColliderShape::Kind::Triangles && _body && !_body->Owner().IsKinematic();
    if (moves) shape.kind = ColliderShape::Kind::Hull;
    return shape;
}

void ColliderProxy::Rebuild(const ColliderShape& shape) {
    // The native object holds a bare pointer to its shape, so it leaves the simulation before that
    // shape is replaced.
    Withdraw();
    _shape.Build(shape);
    if (IsPresent()) _shape.Native()->setUserPointer(this);
    _native.setCollisionShape(_shape.Native());
}

btCollisionObject& ColliderProxy::Native() {
    // Writes the pose at the first request after a move. Use this rather than the field wherever
    // the place matters.
    if (std::exchange(_lagging, false)) _native.setWorldTransform(ToBullet(_pose));
    return _native;
}

void ColliderProxy::Place() {
    _pose = _collider.WorldPose();
    // Told only when asked: a crowd's hit zones move every step, and the simulation rarely has them in use.
    _lagging = true;
    // Without a shape the old bounds remain, but the proxy then counts as neither solid nor
    // trigger.
    if (IsPresent()) _bounds = BoundsOf(*_shape.Native(), ToBullet(_pose));
    _moved = true;
}

void ColliderProxy::Join() {
    if (!IsSolid()) return;
    if (_body && _body->IsDynamic()) return _body->AddPart(*this);
    Use<PhysicsWorld>().Dynamics().AddFixed(Native());
    _standing = true;
    // It has just been added at its present pose, so no earlier move is owed. The moved flag stays
    // set, and the next MoveInSimulation still reports it.
    _untold = _parked = false;
}

void ColliderProxy::Withdraw() {
    if (_body) _body->RemovePart(*this);
    // The flag makes a second call harmless, as when Refresh withdraws and then Rebuild does.
    if (!std::exchange(_standing, false)) return;
    Use<PhysicsWorld>().Dynamics().RemoveFixed(_native);
}

bool ColliderProxy::MoveInSimulation(Simulation& simulation, bool wanted) {
    if (!_standing) return false;
    const bool moved = std::exchange(_moved, false);
    _untold = _untold || moved;
    // A move can wait here: after three unwanted steps with moves, the first parks it and the
    // others do nothing. A wanted fourth step without a move still passes on the latest pose, but
    // returns false.
    if (wanted && std::exchange(_untold, false)) {
        simulation.MoveFixed(Native());
        _parked = false;
    } else if (!wanted && _untold && !std::exchange(_parked, true)) {
        simulation.ParkFixed(_native);
    }
    return moved;
}

std::optional<RayHit> ColliderProxy::Raycast(const Ray& ray, float maxDistance) const {
    const BoxCrossing crossing = CrossBox(ray, _bounds);
    if (crossing.entry > std::min(crossing.exit, maxDistance) || crossing.exit < 0) return {};

    // Starting close by keeps the sums exact.
    const float skipped = std::max(0.0f, crossing.entry - kSearchMargin);
    const Quat toLocal = _pose.rotation.Inverse();
    const Ray local(toLocal * (ray.PointAt(skipped) - _pose.position), toLocal * ray.direction);
    // The reach is counted from the shortened start. With the box entered at 10 and left at 12,
    // the search starts at 9.95 and runs for 2.1; a hit at 1 is reported at 10.95.
    const std::optional<SurfaceHit> hit =
        _shape.Raycast(local, std::min(crossing.exit + kSearchMargin, maxDistance) - skipped);
    if (!hit) return {};
    const float distance = skipped + hit->distance;
    return RayHit{_collider, ray.PointAt(distance), _pose.rotation * hit->normal, distance, hit->triangle};
}

std::optional<RayHit> ColliderProxy::Sweep(const btConvexShape& shape, const Ray& ray, float maxDistance) {
    // Growing the box by the shape's reach lets a ray stand for the moving shape. Only the upper
    // corner is used, so the shape must be symmetric about its origin.
    const Vec3 reach = BoundsOf(shape, btTransform::getIdentity()).max + Vec3::One() * kSearchMargin;
    const BoxCrossing crossing = CrossBox(ray, {_bounds.min - reach, _bounds.max + reach});
    const float from = std::max(0.0f, crossing.entry), to = std::min(crossing.exit, maxDistance);
    if (from >= to) return {};

    const LibraryTime timed;
    const btTransform start = ToBullet(Pose{ray.PointAt(from)}), end = ToBullet(Pose{ray.PointAt(to)});
    btCollisionWorld::ClosestConvexResultCallback nearest(start.getOrigin(), end.getOrigin());
    btCollisionObject& native = Native();
    // Tests this one object directly, whether or not it is in the simulation.
    btCollisionWorld::objectQuerySingle(&shape, start, end, &native, _shape.Native(), native.getWorldTransform(),
                                        nearest, 0);
    if (!nearest.hasHit()) return {};
    // The fraction covers only the shortened path: a quarter of the way from 2 to 6 is a distance
    // of 3.
    return RayHit{_collider, FromBullet(nearest.m_hitPointWorld), FromBullet(nearest.m_hitNormalWorld).Normalized(),
                  Lerp(from, to, nearest.m_closestHitFraction)};
}

}  // namespace engine
