/*
 * Answers queries by walking the physics world's list of colliders, after bringing it up to date
 * with the scene. Ray and sphere casts share one loop and differ only in the test that they pass
 * to it. Overlaps run cheap tests before the exact one. Ignored pairs are recorded in the world
 * and don't affect the queries.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

bool IsWanted(const ColliderProxy& collider, LayerMask layers, Triggers triggers) {
    return layers.Contains(collider.Layer()) &&
           (triggers == Triggers::Include ? collider.IsPresent() : collider.IsSolid());
}

/// `cast(collider, maxDistance)` tests one collider.
template <class Cast>
std::optional<RayHit> Nearest(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers, Cast cast) {
    std::optional<RayHit> nearest;
    if (ray.direction == Vec3()) return nearest;
    for (ColliderProxy* collider : Use<PhysicsWorld>().SyncColliders()) {
        if (!IsWanted(*collider, layers, triggers)) continue;
        // Each hit shortens the reach for the colliders after it: after one at 4, the next is
        // tested only up to 4. A later hit can therefore replace the earlier one without a
        // comparison.
        if (const std::optional<RayHit> hit = cast(*collider, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return Nearest(ray, maxDistance, layers, triggers,
                   [&](const ColliderProxy& collider, float limit) { return collider.Raycast(ray, limit); });
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                          Triggers triggers) {
    if (radius <= 0) return Raycast(ray, maxDistance, layers, triggers);
    const btSphereShape ball(radius);
    return Nearest(ray, maxDistance, layers, triggers, [&](ColliderProxy& collider, float limit) {
        const std::optional<RayHit> hit = collider.Sweep(ball, ray, limit);
        // A hit at 0 has to be dropped here and not after the loop, where it would already have
        // cut the reach to 0 and hidden everything beyond.
        return hit && hit->distance > 0 ? hit : std::nullopt;
    });
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    OverlapSphere(found, center, radius, layers, triggers);
    return found;
}

void Physics::OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers,
                            Triggers triggers) {
    btSphereShape ball(radius);
    btCollisionObject probe;
    // Bullet keeps only a pointer to the shape, so the ball must outlive the probe, as it does by
    // being declared first.
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(ToBullet(Pose{center}));

    found.clear();
    PhysicsWorld& world = Use<PhysicsWorld>();
    for (ColliderProxy* collider : world.SyncColliders()) {
        if (!IsWanted(*collider, layers, triggers)) continue;
        // With a radius of 2, bounds whose closest point is 3 away are skipped. Those within reach
        // still need the exact test, since a shape need not fill its bounds.
        if (Distance(center, collider->WorldBounds().ClosestPoint(center)) > radius) continue;
        if (world.Dynamics().Overlap(probe, collider->Native())) found.emplace_back(collider->Owner());
    }
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
    Use<PhysicsWorld>().Ignore(ColliderProxy::Of(a), ColliderProxy::Of(b));
    // If they are close already, the simulation has paired them, and has to be made to ask again.
    ColliderProxy::Of(a).MarkStale();
}

}  // namespace engine
