#pragma once
#include "engine/physics/body_proxy.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/joint_proxy.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/simulation.h"
#include "engine/physics/touch_list.h"
#include "engine/scene/system.h"

namespace engine {

/// Every enabled collider, dynamic body and joint, and their step. While no body is awake, a step
/// only looks for triggers. Game code always finds a body where the last step left it; for drawing
/// it is put between its last two places.
class PhysicsWorld : public System, private btOverlapFilterCallback {
public:
    PhysicsWorld();

    void BeginFrame() override { ShowBodies(1); }
    void Simulate(float step) override;
    void EndFrame() override { ShowBodies(Time::StepFraction()); }

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body) { std::erase(_bodies, &body); }
    void Add(JointProxy& joint);
    void Remove(JointProxy& joint);
    /// Nothing may point to this body any more.
    void Forget(BodyProxy& body);
    void ReleaseJointsOf(const BodyProxy& body);

    Simulation& Dynamics() { return _simulation; }

    /// Brings every collider up to date with its object, and returns them in the order of enabling.
    const std::vector<ColliderProxy*>& SyncColliders();
    /// Those whose bounds, as they were then, meet `bounds`, in the order of enabling; and perhaps
    /// others, so each still wants its own test. Valid until the next call.
    const std::vector<ColliderProxy*>& CollidersNear(const Bounds& bounds) { return _grid.Near(bounds, _colliders); }
    /// A collider's shape, its body or what it may touch has changed.
    void NoteStale() { _stale = true; }

    void Ignore(const ColliderProxy& a, const ColliderProxy& b);
    /// By their layers, their bodies and what was to be ignored.
    bool Meet(const ColliderProxy& a, const ColliderProxy& b) const;

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    void PrepareStep();
    void WakeBodiesAround(const ColliderProxy& collider);
    /// False when no joint can hold, or be holding, this step.
    bool JointsMayHold() const;
    void CatchFastBody(BodyProxy& body, float step);
    void MoveBodies(float step);
    void CollectContacts();
    /// Among `colliders`, which are up to date.
    void CollectTriggers(const std::vector<ColliderProxy*>& colliders);
    void ShowBodies(float fraction);

    LayerMatrix::Rows _layers;
    Simulation _simulation;
    std::vector<ColliderProxy*> _colliders;
    BoundsGrid<ColliderProxy> _grid;  ///< Of `_colliders`.
    std::vector<BodyProxy*> _bodies;  ///< Those higher in the hierarchy first.
    std::vector<JointProxy*> _joints;
    std::vector<ColliderProxy*> _forgotten;  ///< Kept to spare the heap.
    std::vector<BodyProxy*> _sleeping;       ///< At the start of the step; kept to spare the heap.
    std::vector<std::pair<Handle, Handle>> _ignored;
    uint64_t _lastSerial = 0;
    uint64_t _syncedChanges = 0;  ///< The scene's count of changes when the colliders were last synced.
    bool _stale = false;          ///< Since then, a collider has joined or changed.
    TouchList _contacts{TouchList::Kind::Contacts};
    TouchList _triggers{TouchList::Kind::Triggers};
};

}  // namespace engine
