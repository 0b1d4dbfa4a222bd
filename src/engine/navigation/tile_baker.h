#pragma once
#include <span>

#include "engine/core/geometry.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

class ColliderProxy;

constexpr int kCellsAlongTile = 64;

/// One square of a navigation mesh, allocated by the navigation library; null where nothing is walkable.
struct BakedTile {
    unsigned char* data = nullptr;
    int size = 0;
};

/// Whether a collider is part of the ground and the walls.
bool IsScenery(const ColliderProxy& collider, const NavMeshSettings& settings);

/// How far outside a square things still shape it.
float TileBorder(const NavMeshSettings& settings);

/// Bakes the square `x`, `z` from the scene's colliders, leaving out the `holes`.
BakedTile BakeTile(int x, int z, const NavMeshSettings& settings, std::span<const Bounds> holes);

}  // namespace engine
