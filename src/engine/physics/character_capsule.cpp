/*
 * Moves a capsule by sweeping a copy of it, grown by the skin, through the colliders around. Move
 * tries the motion with a step up when it may and, if that is refused, again from the same start
 * without one. Each try goes up, sideways and down through Advance. The last try alone gives the
 * displacement, the flags and the hits that are raised.
 */
#include "engine/physics/character_capsule.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kClearance = 0.002f;     // Left after a hit, so that the next sweep starts free.
constexpr float kHeightJitter = 0.006f;  // The library's sweeps are no more exact than this.
constexpr float kEdgeProbe = 0.02f;
// What remains of the motion after the third hit is dropped.
constexpr int kMostSlides = 3;

}  // namespace

/// Works out one move: up, then sideways, then down.
class CharacterCapsule::Mover {
public:
    // Bullet measures a capsule's height between the centres of its round ends, hence the
    // subtraction. Radius 0.5, half height 1 and skin 0.08 give a swept shape of radius 0.58 that
    // is 2.16 tall.
    explicit Mover(CharacterCapsule& capsule)
        : _capsule(capsule),
          _size(capsule.Shape()),
          _shape(_size.radius + capsule._skinWidth, 2 * (_size.halfSize.y - _size.radius)),
          _start(capsule.WorldPose().position) {}

    /// False when it ends on something too high or too steep to step onto.
    bool Try(Vec3 motion, float stepHeight) {
        _position = _start;
        _above = _side = _below = std::nullopt;

        const float rise = std::max(motion.y, 0.0f);
        const std::optional<RayHit> ceiling = Advance(Vec3::Up() * (rise + stepHeight));
        const float stepped = std::max(0.0f, _position.y - _start.y - rise);
        // A ceiling that only cuts the step short is not reported, as the rise asked for was still
        // made.
        if (ceiling && rise > 0 && stepped == 0) _above = ceiling;
        Slide(motion.WithY(0));
        // Takes back only the step height really gained: if a ceiling allows 0.1 of a 0.3 step,
        // level motion goes down by 0.1.
        _below = Advance(Vec3::Up() * (std::min(motion.y, 0.0f) - stepped));

        if (_below && std::abs(_position.y - _start.y) < kHeightJitter) _position.y = _start.y;
        return !_below || _position.y <= _start.y + rise || CanStandOn(*_below);
    }

    Vec3 Displacement() const { return _position - _start; }
    CollisionFlags Flags() const { return {_side.has_value(), _above.has_value(), _below.has_value()}; }
    std::array<std::optional<RayHit>, 3> Hits() const { return {_above, _side, _below}; }

private:
    bool IsWalkable(Vec3 normal) const { return Angle(normal, Vec3::Up()) <= _capsule._slopeLimit; }

    bool CanStandOn(const RayHit& hit) const {
        if (IsWalkable(hit.normal)) return true;
        const float feet = _start.y - _size.halfSize.y - _capsule._skinWidth;
        // Measured from the feet at the start of the move, skin included, so the lift itself does
        // not count.
        if (hit.point.y - feet > _capsule._stepOffset + kHeightJitter) return false;
        // The round foot meets the edge of a step at a steep angle: what counts is the surface just past it.
        const Vec3 pastEdge = hit.point - hit.normal.WithY(0).Normalized() * kEdgeProbe;
        // Looks down on the hit collider alone, from one radius above the contact to one below. If
        // nothing is met there, there is no top to stand on.
        const auto top = ColliderProxy::Of(*hit.collider)
                             .Raycast({pastEdge + Vec3::Up() * _size.radius, -Vec3::Up()}, 2 * _size.radius);
        return top && IsWalkable(top->normal);
    }

    void Slide(Vec3 motion) {
        for (int i = 0; i < kMostSlides; ++i) {
            const Vec3 goal = _position + motion;
            const std::optional<RayHit> hit = Advance(motion);
            if (!hit) return;
            const bool wall = !IsWalkable(hit->normal);
            if (wall) _side = hit;
            // Carries on with the part of the remaining motion that runs along the surface. A
            // wall's normal is flattened first, so that a steep slope cannot turn sideways motion
            // into a climb.
            motion = ProjectOnPlane(goal - _position, wall ? hit->normal.WithY(0).Normalized() : hit->normal);
        }
    }

    /// Goes straight on as far as it can, and returns what stopped it.
    std::optional<RayHit> Advance(Vec3 motion) {
        if (motion.Length() <= kShortestVector) return {};
        const Ray path(_position, motion);
        // Looks a little beyond the motion to keep the clearance: moving 0.1 towards a surface
        // 0.101 away is a hit, and stops at 0.099.
        const float distance = motion.Length() + kClearance;
        const Bounds swept = BoundsOf(_shape, ToBullet(Pose{_position}))
                                 .Including(BoundsOf(_shape, ToBullet(Pose{path.PointAt(distance)})));

        PhysicsWorld& world = Use<PhysicsWorld>();
        const ColliderProxy& self = ColliderProxy::Of(_capsule);
        std::optional<RayHit> nearest;
        for (ColliderProxy* other : world.SyncColliders()) {
            if (!Intersect(swept, other->WorldBounds()) || !other->IsSolid() || !world.Meet(self, *other)) continue;
            if (other->Owner().Object().IsWithin(_capsule.Object())) continue;
            // Each hit shortens the sweeps that follow, so a later one can only be nearer.
            if (const auto hit = other->Sweep(_shape, path, nearest ? nearest->distance : distance)) nearest = hit;
        }
        _position = nearest ? path.PointAt(std::max(0.0f, nearest->distance - kClearance)) : _position + motion;
        return nearest;
    }

    CharacterCapsule& _capsule;
    ColliderShape _size;
    btCapsuleShape _shape;  ///< With the skin.
    Vec3 _start, _position;
    std::optional<RayHit> _above, _side, _below;
};

void CharacterCapsule::Describe(Type<CharacterCapsule>& type) {
    type.Base<CapsuleCollider>()
        .Field<&CharacterCapsule::_slopeLimit>("slopeLimit")
        .Field<&CharacterCapsule::_stepOffset>("stepOffset")
        .Field<&CharacterCapsule::_skinWidth>("skinWidth");
}

CollisionFlags CharacterCapsule::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return {};
    Mover mover(*this);
    const bool mayStep = _grounded && motion.WithY(0) != Vec3();
    // A refused step leaves nothing behind, since Try begins by resetting the position and hits.
    if (!mayStep || !mover.Try(motion, _stepOffset)) mover.Try(motion, 0);

    if (mover.Displacement() != Vec3()) Object().SetPosition(Object().Position() + mover.Displacement());
    _velocity = Time::Delta() > 0 ? mover.Displacement() / Time::Delta() : Vec3();
    // Without downward motion or a step there is no sweep down, so the capsule comes out
    // ungrounded.
    _grounded = mover.Flags().below;
    // Raised after position, velocity and grounding are set, so that a listener reads this move's
    // results.
    for (const std::optional<RayHit>& hit : mover.Hits()) {
        if (hit) onHit.Raise(*hit);
    }
    return mover.Flags();
}

}  // namespace engine
