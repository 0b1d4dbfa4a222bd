#pragma once
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/scene/system.h"

namespace engine {

/// The scene's navigation mesh, and the enabled agents and obstacles.
class NavWorld : public System {
public:
    NavWorld();

    void Navigate() override;

    /// Without settings there is no mesh.
    void SetSettings(const std::optional<NavMeshSettings>& settings);

    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle) { _obstacles.push_back(&obstacle); }
    void Remove(NavObstacle& obstacle);

private:
    void OnSceneLoaded();
    void DropMesh();

    void FillAbandonedHoles();
    void Watch(NavObstacle& obstacle, float seconds);
    void Prepare(NavAgent& agent);
    void LeaveCrowd(NavAgent& agent);
    void Walk(NavAgent& agent, float seconds);
    float GroundHeight(Vec3 position, const SceneObject& walker) const;

    std::optional<NavMeshSettings> _settings = NavMeshSettings();
    int64_t _frameOfSettings = -1;
    std::unique_ptr<Crowd> _crowd;
    std::vector<NavAgent*> _agents;
    std::vector<NavObstacle*> _obstacles;
    std::vector<Bounds> _abandonedHoles;  ///< Filled in the next frame: by then the scene may be gone.
};

}  // namespace engine
