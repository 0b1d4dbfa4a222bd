/*
 * Wraps a Bullet world and settles its rules once, in the constructor: pair filter, friction,
 * bounce and sleep time. Step moves the world on, and the contacts it leaves behind serve
 * ForEachTouch and the waking of neighbours on removal. The world keeps pointers to what it is
 * given, so an object must stay alive until it is removed.
 */
#include "engine/physics/simulation.h"

#include <stdexcept>

#include "engine/core/library_time.h"
#include "engine/core/scalar.h"

namespace engine {
namespace {

constexpr float kWorldReach = 4000;  // Metres from the origin; beyond, things still collide, but slowly.
constexpr int kMostObjects = 16000;
constexpr int kPooledPairs = 1024;
constexpr float kErrorReduction = 0.2f;  // The share of a joint's or a contact's error mended in a step.
constexpr float kSecondsBeforeSleep = 0.6f;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return sizes;
}

btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) / 2;
}

btScalar GreaterBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

struct AnyOverlap : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

}  // namespace

Simulation::Simulation(btOverlapFilterCallback& filter)
    : _configuration(PoolSizes()),
      _dispatcher(&_configuration),
      _broadphase(btVector3(-1, -1, -1) * kWorldReach, btVector3(1, 1, 1) * kWorldReach, kMostObjects, nullptr, true),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // A step no longer refreshes the bounds of sleeping and fixed objects, so a fixed object that
    // has moved needs MoveFixed.
    _world.setForceUpdateAllAabbs(false);
    // These three are library globals and hold for all worlds in the process.
    gCalculateCombinedFrictionCallback = MeanFriction;
    gCalculateCombinedRestitutionCallback = GreaterBounce;
    gDeactivationTime = kSecondsBeforeSleep;
}

void Simulation::RequireRoom() const {
    // The broadphase is built for this many objects and can't grow, so a full world throws before
    // anything is added.
    if (_world.getNumCollisionObjects() >= kMostObjects) throw std::length_error("too many colliders");
}

void Simulation::AddFixed(btCollisionObject& object) {
    RequireRoom();
    _world.addCollisionObject(&object);
}

void Simulation::ParkFixed(btCollisionObject& object) {
    const LibraryTime timed;
    const btVector3 corner = btVector3(-1, -1, -1) * kWorldReach;
    _broadphase.setAabb(object.getBroadphaseHandle(), corner, corner, &_dispatcher);
}

void Simulation::RemoveFixed(btCollisionObject& object) {
    // This must come before removal, which discards the contacts used to find the neighbours; a
    // sleeper resting on the object would otherwise hang in the air.
    WakeThoseTouching(object);
    _world.removeCollisionObject(&object);
}

void Simulation::AddBody(btRigidBody& body) {
    RequireRoom();
    _world.addRigidBody(&body);
}

void Simulation::RemoveBody(btRigidBody& body) {
    WakeThoseTouching(body);
    _world.removeRigidBody(&body);
}

void Simulation::WakeThoseTouching(const btCollisionObject& object) {
    ForEachTouch([&](const btCollisionObject& a, const btCollisionObject& b, const btManifoldPoint&) {
        if (&a == &object) b.activate();
        if (&b == &object) a.activate();
    });
}

void Simulation::Step(float seconds) {
    const LibraryTime timed;
    // Mending a fixed share of an error in a tiny step would take a huge speed.
    btContactSolverInfo& solving = _world.getSolverInfo();
    // A step of 0.001 s is a fifth of kLongestJointStep and mends 0.2 * 0.2 = 0.04 of the error;
    // from 0.005 s up it is the full 0.2.
    solving.m_erp = solving.m_erp2 = kErrorReduction * Clamp01(seconds / kLongestJointStep);
    // Zero substeps makes the library take the whole time as one step rather than cut it into
    // fixed ones.
    _world.stepSimulation(seconds, 0);
}

bool Simulation::Overlap(btCollisionObject& a, btCollisionObject& b) {
    const LibraryTime timed;
    AnyOverlap overlap;
    _world.contactPairTest(&a, &b, overlap);
    return overlap.found;
}

}  // namespace engine
