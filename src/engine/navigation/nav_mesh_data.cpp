/*
 * Describes the mesh recipe's fields and their ranges, and hands settings to `NavWorld`, which
 * drops its present mesh each time.
 */
#include "engine/navigation/nav_mesh_data.h"

#include "engine/navigation/nav_world.h"

namespace engine {

void NavMeshData::Describe(Type<NavMeshData>& type) {
    type.Field<&NavMeshData::agentRadius>("agentRadius")
        .Range(0, 2)
        .Field<&NavMeshData::agentHeight>("agentHeight")
        .Range(0.5, 10)
        .Field<&NavMeshData::maxSlope>("maxSlope")
        .Range(0, 85)
        .Field<&NavMeshData::stepHeight>("stepHeight")
        .Range(0, 2)
        .Field<&NavMeshData::cellSize>("cellSize")
        .Range(0.1, 1)
        .Field<&NavMeshData::layers>("layers");
}

// Without settings no crowd is made, and agents walk in straight lines.
void NavMesh::RemoveAllData() { Use<NavWorld>().SetSettings(std::nullopt); }
void NavMesh::AddData(const NavMeshData& data) {
    // Copies just the settings, so later changes to the asset don't reach the mesh.
    Use<NavWorld>().SetSettings(static_cast<const NavMeshSettings&>(data));
}

}  // namespace engine
