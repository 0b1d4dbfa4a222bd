#pragma once
#include <memory>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderProxy;
class Mesh;
class RigidBody;

enum class Axis { X, Y, Z };

/// A collider's shape about its centre, along its object's axes and at its size in the world.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 halfSize;  ///< Of the box that encloses it; for a hull or triangles, the scale of the mesh.
    float radius = 0;
    Axis axis = Axis::Y;  ///< Of a capsule.
    Ref<Mesh> mesh;
};

/// A solid or a trigger volume that follows its object. It is part of the nearest rigid body at or
/// above it; without one it is scenery. While scaled to nothing it is as good as disabled.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    void OnEnabled() override;
    void OnDisabled() override;
    void DrawGizmos() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In its object's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// Empty for scenery.
    Ref<RigidBody> AttachedBody() const;
    Bounds WorldBounds() const;
    Pose WorldPose() const { return {Object().TransformPoint(_center), Object().Rotation()}; }
    virtual ColliderShape Shape() const = 0;

protected:
    /// To be called when what `Shape` returns has changed.
    void Reshape();

private:
    friend class ColliderProxy;

    Vec3 _center;
    bool _isTrigger = false;
    float _friction = 0.6f;
    float _bounciness = 0;  ///< 0 to 1; the greater of two colliders' holds.
    std::unique_ptr<ColliderProxy> _proxy;
};

/// Without a size it fits the mesh drawn on its object, or else is a unit cube.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    void Wake() override;

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    ColliderShape Shape() const override;

private:
    Vec3 _size;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

/// The triangles of a mesh, or their convex hull, which is what a moving body needs.
/// Without a mesh it takes the one drawn on its object.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    Ref<Mesh> SharedMesh() const;
    void SetSharedMesh(Ref<Mesh> mesh);
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex);
    ColliderShape Shape() const override;

private:
    Ref<Mesh> _mesh;
    bool _convex = false;
};

/// The ground of the `Terrain` on its object.
class TerrainCollider : public Collider {
public:
    ColliderShape Shape() const override;
};

}  // namespace engine
