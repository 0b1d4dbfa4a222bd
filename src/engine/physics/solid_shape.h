#pragma once
#include <btBulletCollisionCommon.h>

#include <variant>

#include "engine/physics/collider.h"
#include "engine/physics/primitive_rays.h"

namespace engine {

/// A collider's shape in the form that the physics library takes. Simple solids need no heap.
class SolidShape {
public:
    /// The triangles of one mesh and their search tree, shared by all who use it.
    struct MeshTree;

    SolidShape() = default;
    SolidShape(const SolidShape&) = delete;
    SolidShape& operator=(const SolidShape&) = delete;

    /// Whether it is that shape already, but for the rounding errors of a chain of bones.
    bool Matches(const ColliderShape& shape) const;
    void Build(const ColliderShape& shape);

    const ColliderShape& Description() const { return _description; }
    /// Null when there is nothing to it: no mesh, or no size.
    btCollisionShape* Native() const { return _native; }
    /// The radius of a ball that fits inside it.
    float InnerRadius() const;

    /// In the shape's own space.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    btCollisionShape& BuildCapsule();
    btCollisionShape& BuildHull();
    btCollisionShape& BuildTriangles();
    std::optional<SurfaceHit> RaycastMesh(const Ray& ray, float maxDistance) const;

    ColliderShape _description;
    std::shared_ptr<MeshTree> _tree;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ,
                 btConvexHullShape, btScaledBvhTriangleMeshShape>
        _storage;
    btCollisionShape* _native = nullptr;
};

}  // namespace engine
