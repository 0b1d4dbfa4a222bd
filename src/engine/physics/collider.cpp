/*
 * Turns the settings of each kind of collider into a shape at world size, and finds the rigid body
 * that it belongs to. Enabling hands the collider's proxy to the physics world and disabling takes
 * it out. The setters only store a value and mark the proxy stale; the proxy asks for shape,
 * trigger state and body again when it next refreshes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/render/gizmos.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

Ref<Mesh> MeshDrawnOn(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    return renderer ? renderer->SharedMesh() : nullptr;
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field<&Collider::_center>("center")
        .Field<&Collider::_isTrigger>("isTrigger")
        .Field<&Collider::_friction>("friction")
        .Range(0, 10)
        .Field<&Collider::_bounciness>("bounciness")
        .Range(0, 1)
        .Operation<&Collider::SetTrigger>("SetTrigger");
}

Collider::Collider() = default;
// Defined here because the header only declares ColliderProxy, and the owning pointer needs the
// whole type to delete it.
Collider::~Collider() = default;

void Collider::OnEnabled() { Use<PhysicsWorld>().Add(ColliderProxy::Of(*this)); }
// Relies on OnEnabled having made the proxy, which is kept for the next enabling.
void Collider::OnDisabled() { Use<PhysicsWorld>().Remove(*_proxy); }

void Collider::DrawGizmos() {
    const Color color = _isTrigger ? Color::Yellow() : Color::Green();
    const ColliderShape shape = Shape();
    const Pose pose = WorldPose();
    if (shape.kind == Kind::Sphere) {
        Gizmos::DrawSphere(pose.position, shape.radius, color);
    } else if (!shape.mesh) {
        // Capsules too are drawn as their enclosing box, while shapes with a mesh draw nothing.
        // The matrix has no scale, since the half size already includes it.
        Gizmos::DrawBox({}, shape.halfSize * 2, color, Mat4::Compose(pose.position, pose.rotation));
    }
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    // The shape stays the same, but the proxy keeps its own copy of the trigger state and reads it
    // again only when stale.
    Reshape();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    Reshape();
}

void Collider::Reshape() {
    // Before there is a proxy nothing needs telling: a new one starts out stale.
    if (_proxy) _proxy->MarkStale();
}

Ref<RigidBody> Collider::AttachedBody() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<RigidBody> body = object->Get<RigidBody>();
        // A disabled body is passed over in favour of one further up. So is a body that is ending,
        // unless the collider is ending as well.
        if (body && body->IsEnabled() && (!body->IsEnding() || IsEnding())) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const ColliderShape shape = Shape();
    const Pose pose = WorldPose();
    // The half size then scales either box: for a mesh it holds the scale, and for the rest it
    // stretches a box from -1 to 1 to the right size. A sphere is left unturned, as turning its
    // box would only enlarge the bounds.
    const Bounds local = shape.mesh ? shape.mesh->LocalBounds() : Bounds{-Vec3::One(), Vec3::One()};
    return local.Transformed(
        Mat4::Compose(pose.position, shape.kind == Kind::Sphere ? Quat() : pose.rotation, shape.halfSize));
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field<&BoxCollider::_size>("size"); }

void BoxCollider::Wake() {
    // A zero size means that none was set. The mesh's own size is stored unscaled, because Shape
    // applies the world scale.
    if (_size != Vec3()) return;
    const Ref<Mesh> mesh = MeshDrawnOn(Object());
    SetSize(mesh ? mesh->LocalBounds().Size() : Vec3::One());
    if (mesh) SetCenter(mesh->LocalBounds().Center());
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

// Abs keeps a mirrored object's box positive: size 2 at scale -3 gives a half size of 3.
ColliderShape BoxCollider::Shape() const { return {Kind::Box, Abs(_size * Object().WorldScale()) / 2}; }

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field<&SphereCollider::_radius>("radius");
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

ColliderShape SphereCollider::Shape() const {
    const Vec3 radii = Abs(Object().WorldScale() * _radius);
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    const float radius = std::max({radii.x, radii.y, radii.z});
    return {Kind::Sphere, Vec3::One() * radius, radius};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field<&CapsuleCollider::_radius>("radius")
        .Field<&CapsuleCollider::_height>("height")
        .Field<&CapsuleCollider::_axis>("axis");
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

ColliderShape CapsuleCollider::Shape() const {
    const Vec3 scale = Abs(Object().WorldScale());
    const int along = static_cast<int>(_axis);
    // The remainders pick the two axes across the capsule; for Y, index 1, they are 2 and 0.
    const float radius = std::abs(_radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 halfSize = Vec3::One() * radius;
    // Never shorter than its round ends: radius 0.5 and height 2 at scale (2, 1, 1) give radius 1
    // and half height 1, which is a sphere.
    halfSize[along] = std::max(radius, _height * scale[along] / 2);
    return {Kind::Capsule, halfSize, radius, _axis};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Field<&MeshCollider::_mesh>("mesh").Field<&MeshCollider::_convex>("convex");
}

Ref<Mesh> MeshCollider::SharedMesh() const { return _mesh ? _mesh : MeshDrawnOn(Object()); }

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    Reshape();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    Reshape();
}

ColliderShape MeshCollider::Shape() const {
    // The scale keeps its sign here, unlike the sizes of the other shapes.
    return {.kind = _convex ? Kind::Hull : Kind::Triangles, .halfSize = Object().WorldScale(), .mesh = SharedMesh()};
}

ColliderShape TerrainCollider::Shape() const {
    return {.kind = Kind::Triangles, .halfSize = Object().WorldScale(), .mesh = MeshDrawnOn(Object())};
}

SceneObject& Contact::Object() const {
    const Ref<RigidBody> body = collider->AttachedBody();
    return body ? body->Object() : collider->Object();
}

}  // namespace engine
