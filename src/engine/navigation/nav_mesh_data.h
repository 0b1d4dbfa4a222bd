#pragma once
#include "engine/content/asset.h"
#include "engine/scene/layers.h"

namespace engine {

/// Who walks, and on what. Lengths are metres.
struct NavMeshSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float maxSlope = 45;  ///< Degrees.
    float stepHeight = 0.4f;
    float cellSize = 0.2f;
    LayerMask layers = LayerMask::Of(0);  ///< Of the solid colliders without a body that make the ground and the walls.
};

/// A navigation mesh as an asset: the recipe by which it is baked from the scene's colliders.
class NavMeshData : public Asset, public NavMeshSettings {
public:
    static void Describe(Type<NavMeshData>& type);
};

/// Each scene begins with a mesh of the default settings. It is baked piece by piece, where agents go.
namespace NavMesh {

void RemoveAllData();
/// Replaces the present mesh.
void AddData(const NavMeshData& data);

}  // namespace NavMesh
}  // namespace engine
