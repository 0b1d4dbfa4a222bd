#pragma once
#include "engine/physics/bounds_grid.h"
#include "engine/physics/physics.h"
#include "engine/physics/solid_shape.h"

namespace engine {

class BodyProxy;
class Simulation;

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform);

/// Bytes that a processor brings from memory at once.
constexpr size_t kCacheLine = 64;

/// What the physics world knows of a collider: its shape and its place, kept up with its object.
/// Queries go through it. Unless it is part of a moving body, it also stands in the simulation.
/// What every walk over all colliders reads comes first, and fits in one cache line.
class alignas(kCacheLine) ColliderProxy {
public:
    static ColliderProxy& Of(Collider& collider);
    /// The collider behind an object of the simulation; `part` chooses among a body's several.
    static ColliderProxy* Behind(const btCollisionObject& object, int part = 0);

    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy() { WireTo(nullptr); }
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    void Enter(uint64_t serial);
    void Leave();
    /// Its shape, its body or what it may touch has changed.
    void MarkStale();

    /// True when it may have moved.
    bool Sync() {
        const bool due = _stale || _version != _object.TransformVersion() || _layer != _object.Layer();
        if (due) Refresh();
        return due;
    }
    /// Takes the move made since it was last asked, and passes it on to the simulation now if
    /// `wanted`, or else at the next call that wants it. True when there was a move.
    bool MoveInSimulation(Simulation& simulation, bool wanted);

    Collider& Owner() const { return _collider; }
    /// Counts up in the order of enabling.
    uint64_t Serial() const { return _serial; }
    int Layer() const { return _layer; }
    bool IsPresent() const { return _shape.Native() != nullptr; }
    bool IsSolid() const { return IsPresent() && !_isTrigger; }
    bool IsTrigger() const { return _isTrigger && IsPresent(); }
    bool IsCharacter() const { return _isCharacter; }
    /// Null for scenery.
    BodyProxy* Body() const { return _body; }
    /// Takes `body` for its own, and keeps the list of the body's colliders.
    void WireTo(BodyProxy* body);
    /// Its body, or itself when it has none.
    Handle Whole() const;
    const Bounds& WorldBounds() const { return _bounds; }
    const Pose& WorldPose() const { return _pose; }
    const SolidShape& Shape() const { return _shape; }
    /// Placed where the collider is.
    btCollisionObject& Native();
    /// Where the world's grid has filed it.
    GridCells& Cells() { return _cells; }

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;
    /// Slides `shape` along the ray. If it overlaps from the start and goes deeper, the hit is at 0.
    std::optional<RayHit> Sweep(const btConvexShape& shape, const Ray& ray, float maxDistance);

private:
    void Refresh();
    void Rebuild(const ColliderShape& shape);
    ColliderShape WantedShape() const;
    void Place();
    void Join();
    void Withdraw();

    Bounds _bounds;
    int _layer = 0;
    uint32_t _version = 0;
    bool _stale = true;
    bool _isTrigger = false;
    bool _isCharacter;
    bool _standing = false;  ///< `_native` is in the simulation.
    bool _moved = false;     ///< Since it was last asked.
    bool _untold = false;    ///< The simulation has its bounds from before a move, or
    bool _parked = false;    ///< has put it out of the way.
    bool _lagging = false;   ///< `_native` is not yet where `_pose` says.
    SceneObject& _object;
    BodyProxy* _body = nullptr;
    // Not read by a walk that finds nothing due.
    SolidShape _shape;

    Collider& _collider;
    Ref<SceneObject> _parent;
    uint64_t _serial = 0;
    Vec3 _shapedAtScale;  ///< The world scale at which its shape was last checked.
    Pose _pose;
    GridCells _cells;
    btCollisionObject _native;
};

}  // namespace engine
