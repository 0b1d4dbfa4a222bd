#pragma once
#include <DetourCrowd.h>

#include <set>

#include "engine/core/geometry.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

/// A navigation mesh and the walkers on it, each known by its place in the crowd. Squares of the
/// mesh are baked when a walker first needs them.
class Crowd {
public:
    struct Progress {
        Vec3 position;  ///< On the mesh, which may be a hand's breadth off the ground.
        Vec3 velocity;
        float remainingDistance;
    };

    explicit Crowd(const NavMeshSettings& settings);

    /// Returns its place; -1 when there is no walkable ground there, or no room.
    int Add(Vec3 position, float radius);
    void Remove(int place) { _crowd.removeAgent(place); }
    /// Finds the way to the nearest point that can be reached.
    void SendTo(int place, Vec3 destination);
    void SetGait(int place, float speed, float acceleration);
    void Halt(int place);

    void Step(float seconds);
    Progress ProgressOf(int place);

    void CutHole(const Bounds& hole);
    void FillHole(const Bounds& hole);

private:
    using Square = std::pair<int, int>;

    template <class Visit>
    void ForEachSquare(const Bounds& area, float margin, Visit visit) const;
    void BakeAround(const Bounds& area, float margin);
    void RebakeAround(const Bounds& area);
    void Bake(Square square);
    /// True when the way leads all the way there.
    bool PlanWay(dtCrowdAgent& walker, Vec3 destination);
    dtPolyRef NearestPolygon(Vec3& point, Vec3 reach) const;

    NavMeshSettings _settings;
    dtNavMesh _mesh;
    dtCrowd _crowd;
    std::set<Square> _baked;
    std::vector<Bounds> _holes;
};

}  // namespace engine
