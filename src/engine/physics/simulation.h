#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

/// The physics library's world: the moving bodies, their joints, and the solids that they run into.
class Simulation {
public:
    /// `filter` says which pairs may touch; it is asked when their bounds begin to overlap.
    explicit Simulation(btOverlapFilterCallback& filter);

    void AddFixed(btCollisionObject& object);
    void MoveFixed(btCollisionObject& object) { _world.updateSingleAabb(&object); }
    /// Puts it out of the way, beneath all else, until it is moved: what can't meet anything there
    /// costs nothing when others are added, removed or moved.
    void ParkFixed(btCollisionObject& object);
    void RemoveFixed(btCollisionObject& object);
    void AddBody(btRigidBody& body);
    void RemoveBody(btRigidBody& body);
    void AddJoint(btTypedConstraint& joint) { _world.addConstraint(&joint); }
    void RemoveJoint(btTypedConstraint& joint) { _world.removeConstraint(&joint); }

    /// Jointed bodies fly apart when the step's length jumps, as in slow motion, unless it stays below this.
    static constexpr float kLongestJointStep = 0.005f;
    void Step(float seconds);

    /// Calls `visit(a, b, point)` for the pairs that touched at the start of the last step.
    template <class Visit>
    void ForEachTouch(Visit visit) {
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& pair = *_dispatcher.getManifoldByIndexInternal(i);
            if (pair.getNumContacts() > 0) visit(*pair.getBody0(), *pair.getBody1(), pair.getContactPoint(0));
        }
    }

    /// Neither has to be in the simulation.
    bool Overlap(btCollisionObject& a, btCollisionObject& b);

private:
    void RequireRoom() const;
    void WakeThoseTouching(const btCollisionObject& object);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    bt32BitAxisSweep3 _broadphase;  ///< Unlike the tree, it never orders by address, so runs repeat.
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
};

}  // namespace engine
