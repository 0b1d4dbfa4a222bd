/*
 * Turns a collider's description into a Bullet shape and answers rays against it. Build keeps the
 * description, then constructs the shape inside a variant, with _native pointing to it; a shape
 * without substance leaves _native null. Raycast uses exact formulas for boxes, spheres and
 * capsules, and hands hulls and triangle meshes to the library. Triangle colliders of the same
 * mesh share one search tree through MeshTrees and add their own scale.
 */
#include "engine/physics/solid_shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/library_time.h"
#include "engine/physics/bullet_math.h"
#include "engine/render/mesh.h"
#include "engine/scene/system.h"

namespace engine {

using Kind = ColliderShape::Kind;

struct SolidShape::MeshTree {
    explicit MeshTree(const Mesh& source) : mesh(source), triangles(true, false) {
        const MeshData& data = source.Data();
        // Equal vertices aren't merged, so vertex i keeps index i, as the mesh's indices expect.
        for (const MeshVertex& vertex : data.vertices) triangles.findOrAddVertex(ToBullet(vertex.position), false);
        for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
            const auto index = [&](size_t corner) { return static_cast<int>(data.indices[i + corner]); };
            triangles.addTriangleIndices(index(0), index(1), index(2));
        }
        // The tree is built from the triangles as they stand now and goes on pointing to them, so
        // it is made last and destroyed first.
        shape.emplace(&triangles, true);
    }

    Ref<const Mesh> mesh;
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

namespace {

constexpr float kSmallestSize = 1e-3f;
constexpr float kSizeTolerance = 1e-4f;
constexpr float kHullMargin = 0.005f;

class MeshTrees : public System {
public:
    std::shared_ptr<SolidShape::MeshTree> Of(const Mesh& mesh) {
        // The list holds weak pointers, so a tree goes with its last user. Clearing out expired
        // ones first lets the loop use lock() unchecked.
        std::erase_if(_trees, [](const auto& tree) { return tree.expired(); });
        for (const auto& tree : _trees) {
            if (tree.lock()->mesh == &mesh) return tree.lock();
        }
        auto tree = std::make_shared<SolidShape::MeshTree>(mesh);
        _trees.push_back(tree);
        return tree;
    }

private:
    std::vector<std::weak_ptr<SolidShape::MeshTree>> _trees;
};

struct NearestTriangle : btCollisionWorld::RayResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool /*normalInWorld*/) override {
        normal = FromBullet(result.m_hitNormalLocal);
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // The library's hasHit() looks at this field, and the fraction set below shortens the ray
        // so that farther hits are passed over.
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction = result.m_hitFraction;
    }

    Vec3 normal;
    int triangle = -1;
};

float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }

bool HasSubstance(const ColliderShape& shape) {
    const Vec3 size = Abs(shape.halfSize);
    if (!std::isfinite(size.Length())) return false;
    // A box may be flat: half sizes (1, 0, 1) pass, and Build thickens the zero to 0.001. The
    // other kinds need size along all three axes.
    if (shape.kind == Kind::Box) return size.Length() > kSmallestSize;
    if (Smallest(size) <= kSmallestSize) return false;
    return shape.kind == Kind::Sphere || shape.kind == Kind::Capsule ||
           (shape.mesh && !shape.mesh->Data().indices.empty());
}

// Half sizes (0.5, 1, 0.5) with radius 0.5 leave (0, 0.5, 0), half of the straight part without
// the round ends.
Vec3 ToCap(const ColliderShape& capsule) { return capsule.halfSize - Vec3::One() * capsule.radius; }

}  // namespace

bool SolidShape::Matches(const ColliderShape& shape) const {
    return shape.kind == _description.kind && shape.axis == _description.axis && shape.mesh == _description.mesh &&
           Distance(shape.halfSize, _description.halfSize) < kSizeTolerance;
}

void SolidShape::Build(const ColliderShape& shape) {
    _description = shape;
    // This destroys the former shape, so whatever still points to it has to let go before Build is
    // called.
    _storage = {};
    _native = nullptr;
    if (!HasSubstance(shape)) return;
    switch (shape.kind) {
        case Kind::Box:
            _native = &_storage.emplace<btBoxShape>(ToBullet(Max(shape.halfSize, Vec3::One() * kSmallestSize)));
            break;
        case Kind::Sphere:
            _native = &_storage.emplace<btSphereShape>(shape.radius);
            break;
        case Kind::Capsule:
            _native = &BuildCapsule();
            break;
        case Kind::Hull:
            _native = &BuildHull();
            break;
        case Kind::Triangles:
            _native = &BuildTriangles();
            break;
    }
}

btCollisionShape& SolidShape::BuildCapsule() {
    const float radius = _description.radius, straight = 2 * ToCap(_description).Length();
    if (_description.axis == Axis::X) return _storage.emplace<btCapsuleShapeX>(radius, straight);
    if (_description.axis == Axis::Z) return _storage.emplace<btCapsuleShapeZ>(radius, straight);
    return _storage.emplace<btCapsuleShape>(radius, straight);
}

btCollisionShape& SolidShape::BuildHull() {
    const std::vector<MeshVertex>& vertices = _description.mesh->Data().vertices;
    btConvexHullComputer corners;
    corners.compute(&vertices.front().position.x, sizeof(MeshVertex), static_cast<int>(vertices.size()), 0, 0);

    btConvexHullShape& hull = _storage.emplace<btConvexHullShape>();
    hull.setMargin(kHullMargin);
    // Scaling the corners after the hull is found is enough, since a non-zero scale turns corners
    // into corners. The bounds wait until all points are in.
    for (int i = 0; i < corners.vertices.size(); ++i)
        hull.addPoint(corners.vertices[i] * ToBullet(_description.halfSize), false);
    hull.recalcLocalAabb();
    return hull;
}

btCollisionShape& SolidShape::BuildTriangles() {
    // The scaled shape merely points to the shared one; _tree keeps that alive.
    _tree = Use<MeshTrees>().Of(*_description.mesh);
    return _storage.emplace<btScaledBvhTriangleMeshShape>(&*_tree->shape, ToBullet(_description.halfSize));
}

float SolidShape::InnerRadius() const {
    if (!_description.mesh) return Smallest(_description.halfSize);
    // A guess for a hull: a quarter of its thinnest measure.
    return Smallest(Abs(_description.mesh->LocalBounds().Size() * _description.halfSize)) / 4;
}

std::optional<SurfaceHit> SolidShape::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<SurfaceHit> hit;
    switch (_description.kind) {
        case Kind::Box:
            hit = RayOnBox(ray, _description.halfSize);
            break;
        case Kind::Sphere:
            hit = RayOnSphere(ray, _description.radius);
            break;
        case Kind::Capsule:
            hit = RayOnCapsule(ray, ToCap(_description), _description.radius);
            break;
        case Kind::Hull:
        case Kind::Triangles:
            hit = RaycastMesh(ray, maxDistance);
            break;
    }
    return hit && hit->distance <= maxDistance ? hit : std::nullopt;
}

std::optional<SurfaceHit> SolidShape::RaycastMesh(const Ray& ray, float maxDistance) const {
    const LibraryTime timed;
    btCollisionObject object;
    NearestTriangle nearest;
    btCollisionWorld::rayTestSingle(ToBullet(Pose{ray.origin}), ToBullet(Pose{ray.PointAt(maxDistance)}), &object,
                                    _native, btTransform::getIdentity(), nearest);
    // A hit at fraction 0 lies at the ray's very start and counts as a miss, as for a ray that
    // starts inside a simple solid.
    if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return {};
    // The library gives a triangle's normal as it is before scaling.
    const Vec3 scale = _description.kind == Kind::Triangles ? _description.halfSize : Vec3::One();
    // Dividing by the scale keeps the normal square to a stretched surface: (0.71, 0.71, 0) at
    // scale (2, 1, 1) becomes (0.45, 0.89, 0). HasSubstance has ruled out zeros.
    const Vec3 normal(nearest.normal.x / scale.x, nearest.normal.y / scale.y, nearest.normal.z / scale.z);
    // The fraction is of the whole ray, 0.25 of 40 giving 10, so maxDistance must be finite.
    return SurfaceHit{nearest.m_closestHitFraction * maxDistance, normal.Normalized(), nearest.triangle};
}

}  // namespace engine
