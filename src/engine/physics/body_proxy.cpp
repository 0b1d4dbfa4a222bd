/*
 * Mirrors a rigid body of the scene as a Bullet body and keeps the two in step. Changes to its
 * parts, its joint or its dynamic state take it out through Disassemble, and a later Assemble
 * works out shape, mass and pose anew. BeginStep hands the component's velocities to Bullet,
 * EndStep reads velocities and pose back, and Show places the object between the last two poses.
 * Adopt compares the object with the pose last shown, to notice when something else has moved it.
 */
#include "engine/physics/body_proxy.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 1e-3f;
constexpr float kLowestHeight = -500;    // What has fallen off the level sleeps here.
constexpr float kSleepSpeed = 0.15f;     // Metres a second.
constexpr float kSleepSpin = 0.7f;       // Radians a second.
constexpr float kLimbSleepFactor = 3;    // A heap of limbs never lies quite still.
constexpr float kLimbInertiaFactor = 6;  // Thin limbs that turn too easily make their joints shake.
constexpr float kLimbAngularDrag = 2;
constexpr float kShapelessInertia = 0.1f;  // For each kilogram.
constexpr int kLongestChain = 64;

bool operator==(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

bool IsCollapsed(const SceneObject& object) {
    const Vec3 scale = Abs(object.WorldScale());
    return std::min({scale.x, scale.y, scale.z}) < kSmallestScale;
}

/// The library's damping is the share of speed lost in a whole second.
float DampingOf(float drag) { return 1 - std::exp(-drag); }

}  // namespace

// Makes the proxy on first use; the body owns it from then on.
BodyProxy& BodyProxy::Of(RigidBody& body) {
    if (!body._proxy) body._proxy = std::make_unique<BodyProxy>(body);
    return *body._proxy;
}

BodyProxy::BodyProxy(RigidBody& body) : _body(body), _native(0, nullptr, &_nothing) {
    // Otherwise Bullet's world would replace the gravity set in UpdateMassProperties when the body
    // is added.
    _native.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

// The loop relies on WireTo(nullptr) taking the collider off `_wired`.
BodyProxy::~BodyProxy() {
    while (!_wired.empty()) _wired.back()->WireTo(nullptr);
}

void BodyProxy::SetDynamic(bool dynamic) {
    if (std::exchange(_dynamic, dynamic) == dynamic) return;
    Disassemble();
    // Comes after `_dynamic` has changed, since colliders belong to a dynamic body but stand alone
    // under a kinematic one.
    Rewire();
    if (dynamic) {
        Use<PhysicsWorld>().Add(*this);
    } else {
        Use<PhysicsWorld>().Remove(*this);
    }
}

void BodyProxy::Rewire() const {
    _body.Object().ForEachInTree([](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get())) ColliderProxy::Of(*collider).MarkStale();
        }
    });
}

void BodyProxy::TieTo(Ref<RigidBody> other) {
    _tiedTo = other;
    _jointed = bool(other);
    Disassemble();
    if (other) Of(*other)._jointed = true;
}

const BodyProxy& BodyProxy::RagdollRoot() const {
    const BodyProxy* root = this;
    // The bound ends the walk even if joints tie bodies in a ring.
    for (int i = 0; i < kLongestChain && root->_tiedTo; ++i) root = &Of(*root->_tiedTo);
    return *root;
}

void BodyProxy::AddPart(ColliderProxy& part) {
    Disassemble();
    _parts.push_back(&part);
}

void BodyProxy::RemovePart(ColliderProxy& part) {
    // Taking away a collider that is not a part leaves the simulation undisturbed.
    if (std::erase(_parts, &part) > 0) Disassemble();
}

void BodyProxy::Disassemble() {
    // Does nothing when the body is already out, so callers need not check.
    if (!std::exchange(_simulated, false)) return;
    PhysicsWorld& world = Use<PhysicsWorld>();
    // Joints refer to the native body, so they go before it is removed.
    world.ReleaseJointsOf(*this);
    world.Dynamics().RemoveBody(_native);
    // The native body must let go of the compound before the reset below destroys it.
    _native.setCollisionShape(&_nothing);
    _native.setMassProps(0, {0, 0, 0});
    _native.setIslandTag(-1);
    _native.setCompanionId(-1);
    _compound.reset();
}

void BodyProxy::Assemble() {
    if (!_dynamic || IsCollapsed(_body.Object())) return Disassemble();
    if (_simulated) return;

    // Set first, because UpdateMassProperties returns early without it. The shape comes next, as
    // the inertia depends on it and Teleport needs the centre of mass.
    _simulated = true;
    _native.setCollisionShape(&CombineParts());
    UpdateMassProperties();
    if (!_parts.empty()) {
        // A native body has a single friction and bounce, so the first part decides for all.
        _native.setFriction(_parts.front()->Native().getFriction());
        _native.setRestitution(_parts.front()->Native().getRestitution());
    }
    const float restlessness = _jointed ? kLimbSleepFactor : 1;
    // A jointed body may sleep below 0.45 metres and 2.1 radians a second.
    _native.setSleepingThresholds(kSleepSpeed * restlessness, kSleepSpin * restlessness);
    // Starts the blend in Show here instead of at a pose from before.
    _previous = _body.Object().WorldPose();
    Teleport();
    Use<PhysicsWorld>().Dynamics().AddBody(_native);
}

// Takes the plain average of the parts' centres as the centre of mass, whatever their sizes: parts
// at 0 and 2 along x put it at 1.
btCollisionShape& BodyProxy::CombineParts() {
    _centerOfMass = {};
    if (_parts.empty()) return _nothing;

    const Pose pose = _body.Object().WorldPose();
    for (const ColliderProxy* part : _parts) {
        // A mesh may lie far from its own origin, so the middle of its bounds is used.
        const bool offCenter = bool(part->Shape().Description().mesh);
        const Vec3 center = offCenter ? part->WorldBounds().Center() : part->WorldPose().position;
        _centerOfMass += pose.rotation.Inverse() * (center - pose.position) / static_cast<float>(_parts.size());
    }
    const ColliderProxy& first = *_parts.front();
    const bool simple =
        _parts.size() == 1 && &first.Owner().Object() == &_body.Object() && !first.Shape().Description().mesh;
    // A single simple collider on the body's own object is already centred on the centre of mass
    // and needs no compound.
    if (simple) return *first.Shape().Native();

    _compound.emplace(false, static_cast<int>(_parts.size()));
    // Uses `_centerOfMass`, so the loop above must be finished.
    const btTransform toBody = NativeTransformOfObject().inverse();
    for (const ColliderProxy* part : _parts) {
        _compound->addChildShape(toBody * ToBullet(part->WorldPose()), part->Shape().Native());
    }
    return *_compound;
}

void BodyProxy::UpdateMassProperties() {
    if (!_simulated) return;
    btVector3 inertia = btVector3(1, 1, 1) * kShapelessInertia * _body._mass;
    // Bullet's empty shape can't work out an inertia, so a body of 5 kilograms without parts keeps
    // 0.5 about each axis.
    if (!_parts.empty()) _native.getCollisionShape()->calculateLocalInertia(_body._mass, inertia);
    if (_jointed) inertia *= kLimbInertiaFactor;
    // Bullet takes an inertia of 0 to mean that nothing can turn the body.
    _native.setMassProps(_body._mass, _body._freezeRotation ? btVector3(0, 0, 0) : inertia);
    // Bullet multiplies gravity by the mass at this call, so the mass must be set before.
    _native.setGravity(ToBullet(_body._useGravity ? Physics::Gravity() : Vec3()));
    // A drag of 1 gives a damping of about 0.63.
    _native.setDamping(DampingOf(_body._drag),
                       DampingOf(std::max(_body._angularDrag, _jointed ? kLimbAngularDrag : 0)));
    _native.updateInertiaTensor();
    WakeUp();
}

btTransform BodyProxy::NativeTransformOfObject() const {
    const Pose pose = _body.Object().WorldPose();
    return ToBullet(Pose{pose.position + pose.rotation * _centerOfMass, pose.rotation});
}

// Updates `_shown` too, so that Adopt doesn't take the same move for a new one. `_previous` is
// left to the caller.
void BodyProxy::Teleport() {
    _shown = _current = _body.Object().WorldPose();
    _native.setCenterOfMassTransform(NativeTransformOfObject());
    _native.activate(true);
}

void BodyProxy::Adopt() {
    const Pose pose = _body.Object().WorldPose();
    if (!_simulated || pose == _shown) return;
    // A move also shifts the start of the blend, or Show would sweep the object over from its old
    // place. A mere turn keeps the old starting position.
    if (pose.position != _shown.position) _previous.position = pose.position;
    _previous.rotation = pose.rotation;
    Teleport();
}

void BodyProxy::BeginStep() {
    // Done for sleeping bodies too, so that both poses become equal and Show can settle.
    _previous = _current;
    if (!IsAwake()) return;
    const Vec3 spin = _body._freezeRotation ? Vec3() : ClampLength(_body._angularVelocity, _body._maxAngularSpeed);
    _native.setLinearVelocity(ToBullet(_body._velocity));
    _native.setAngularVelocity(ToBullet(spin));
}

void BodyProxy::EndStep() {
    if (!_simulated) return;
    _body._velocity = IsAwake() ? FromBullet(_native.getLinearVelocity()) : Vec3();
    _body._angularVelocity = IsAwake() ? FromBullet(_native.getAngularVelocity()) : Vec3();
    if (!IsAwake()) return;

    const Pose center = FromBullet(_native.getWorldTransform());
    // Undoes the shift of NativeTransformOfObject: unturned, a centre at x = 5 with an offset of 1
    // puts the object at 4.
    _current = {center.position - center.rotation * _centerOfMass, center.rotation};
    _settled = false;
    if (center.position.y < kLowestHeight) _native.forceActivationState(ISLAND_SLEEPING);
}

void BodyProxy::Show(float fraction) {
    SceneObject& object = _body.Object();
    // One at rest may still have been carried off by a body above it.
    if (!_simulated || (_settled && object.WorldPose() == _shown)) return;
    object.SetWorldPose(
        {Lerp(_previous.position, _current.position, fraction), Lerp(_previous.rotation, _current.rotation, fraction)});
    // Read back instead of reusing the blended pose, because Adopt compares exactly and the
    // object's transform may round.
    _shown = object.WorldPose();
    _settled = _previous == _current;
}

Vec3 BodyProxy::CenterOfMass() const { return FromBullet(_native.getCenterOfMassPosition()); }

Vec3 BodyProxy::SpinFrom(Vec3 angularImpulse) const {
    // With frozen rotation the inverse inertia is zero, and so is the result.
    return FromBullet(_native.getInvInertiaTensorWorld() * ToBullet(angularImpulse));
}

}  // namespace engine
