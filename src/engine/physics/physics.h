#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

/// Whether a query sees trigger colliders.
enum class Triggers { Include, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    int triangle = -1;  ///< In the mesh of a concave mesh or terrain collider.

    SceneObject& Object() const { return collider->Object(); }
    /// Empty for scenery.
    Ref<RigidBody> Body() const { return collider->AttachedBody(); }
};

/// Queries see colliders where their objects are now. A cast misses a solid that it starts in.
namespace Physics {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr int kIgnoreRaysLayer = 2;
constexpr LayerMask kDefaultLayers = ~LayerMask::Of(kIgnoreRaysLayer);

constexpr Vec3 Gravity() { return {0, -9.81f, 0}; }

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kDefaultLayers,
                              Triggers triggers = Triggers::Include);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kDefaultLayers,
                               Triggers triggers = Triggers::Include);
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance = kUnlimited,
                                 LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Include);

/// In the order in which they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);
/// The same, replacing what `found` holds: for queries made every frame.
void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                   Triggers triggers = Triggers::Include);

/// Lets two colliders, and the rest of their bodies, pass through each other until either is destroyed.
void IgnoreCollision(Collider& a, Collider& b);

}  // namespace Physics
}  // namespace engine
