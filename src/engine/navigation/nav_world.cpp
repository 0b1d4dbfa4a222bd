/*
 * Keeps the scene's agents and obstacles in step with a `Crowd`. `Navigate` updates the holes
 * first, then each agent's walker, steps the crowd once and moves the objects to the result. The
 * crowd is made when there are settings and an agent to use it. A new scene or new settings drop
 * it, along with every place and hole that referred to it.
 */
#include "engine/navigation/nav_world.h"

#include "engine/navigation/tile_baker.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float kSecondsToSettle = 0.5f;  // Before a moved obstacle cuts its hole again.
constexpr float kObstacleTolerance = 0.2f;
constexpr float kAgentTolerance = 0.01f;
constexpr float kGroundReach = 0.6f;  // Above and below the mesh.
constexpr float kCatchUpSpeed = 3;    // At which an agent that stood beside the mesh steps onto it.

}  // namespace

NavWorld::NavWorld() { Scenes::Loaded().Add(this, &NavWorld::OnSceneLoaded); }

void NavWorld::OnSceneLoaded() {
    // Settings made in this very frame are the new scene's own.
    if (_frameOfSettings != Time::FrameCount()) _settings.emplace();
    DropMesh();
}

void NavWorld::SetSettings(const std::optional<NavMeshSettings>& settings) {
    _settings = settings;
    _frameOfSettings = Time::FrameCount();
    DropMesh();
}

void NavWorld::DropMesh() {
    // Agents leave while the crowd still exists, as `LeaveCrowd` calls into it. Obstacles forget
    // their holes so that they cut them again in the next mesh.
    for (NavAgent* agent : _agents) LeaveCrowd(*agent);
    for (NavObstacle* obstacle : _obstacles) obstacle->_hole.reset();
    _abandonedHoles.clear();
    _crowd.reset();
}

void NavWorld::Remove(NavAgent& agent) {
    LeaveCrowd(agent);
    std::erase(_agents, &agent);
}

void NavWorld::Remove(NavObstacle& obstacle) {
    // The hole outlives its obstacle here until a `Navigate` that has a crowd fills it.
    if (obstacle._hole) _abandonedHoles.push_back(*std::exchange(obstacle._hole, std::nullopt));
    std::erase(_obstacles, &obstacle);
}

void NavWorld::LeaveCrowd(NavAgent& agent) {
    if (agent._place >= 0) _crowd->Remove(std::exchange(agent._place, -1));
    // With no last position, the next `Prepare` takes the agent for displaced and adds it again.
    agent._leftAt.reset();
    agent._wayRequested = false;
}

void NavWorld::Navigate() {
    const float seconds = Time::Delta();
    if (_agents.empty() || seconds <= 0) return;
    if (_settings && !_crowd) _crowd = std::make_unique<Crowd>(*_settings);
    if (_crowd) {
        // Holes change before agents are prepared, so that a way they invalidate is planned anew
        // in this same frame.
        for (NavObstacle* obstacle : _obstacles) Watch(*obstacle, seconds);
        FillAbandonedHoles();
        for (NavAgent* agent : _agents) Prepare(*agent);
        if (std::ranges::any_of(_agents, &NavAgent::IsWalking)) _crowd->Step(seconds);
    }
    for (NavAgent* agent : _agents) Walk(*agent, seconds);
}

void NavWorld::Watch(NavObstacle& obstacle, float seconds) {
    const Bounds bounds = obstacle.WorldBounds();
    obstacle._secondsAtRest += seconds;
    // Only the centre is compared, with the place where it last came to rest, so small shifts
    // don't bake the mesh again but a slow drift is noticed in the end.
    if (Distance(bounds.Center(), obstacle._restingPlace) > kObstacleTolerance) {
        obstacle._restingPlace = bounds.Center();
        obstacle._secondsAtRest = 0;
        if (obstacle._hole) _abandonedHoles.push_back(*std::exchange(obstacle._hole, std::nullopt));
    }
    if (obstacle._hole || obstacle._secondsAtRest < kSecondsToSettle) return;
    // Kept exactly as cut, because `FillHole` finds it by equality.
    obstacle._hole = bounds;
    _crowd->CutHole(bounds);
    for (NavAgent* agent : _agents) agent->_wayRequested = false;
}

void NavWorld::FillAbandonedHoles() {
    if (_abandonedHoles.empty()) return;
    for (const Bounds& hole : _abandonedHoles) _crowd->FillHole(hole);
    _abandonedHoles.clear();
    for (NavAgent* agent : _agents) agent->_wayRequested = false;
}

void NavWorld::Prepare(NavAgent& agent) {
    const Vec3 position = agent.Object().Position();
    const bool displaced = !agent._leftAt || Distance(position, *agent._leftAt) > kAgentTolerance;
    // While it stood still, passers-by may have shoved its stand-in aside.
    const bool settingOut = agent.IsWalking() && !agent._wayRequested && agent._velocity == Vec3();
    if (displaced || settingOut) {
        LeaveCrowd(agent);
        agent._place = _crowd->Add(position, agent._radius);
        // Noted even when `Add` gives -1, so it isn't tried again each frame, only once the agent
        // is moved or sets out from rest.
        agent._leftAt = position;
    }
    if (agent._place < 0) return;

    if (agent.IsWalking()) {
        if (!agent._wayRequested) _crowd->SendTo(agent._place, *agent._destination);
        // Set every frame, unlike the way, since the speed or the neighbours may have changed.
        _crowd->SetGait(agent._place, agent._speed, agent._acceleration);
    } else {
        _crowd->Halt(agent._place);
    }
    agent._wayRequested = agent.IsWalking();
}

void NavWorld::Walk(NavAgent& agent, float seconds) {
    agent._pathPending = false;
    if (!agent.IsWalking()) return;
    if (agent._place < 0) return agent.WalkStraight(seconds);

    const Crowd::Progress progress = _crowd->ProgressOf(agent._place);
    const Vec3 from = agent.Object().Position();
    // The object follows its walker at a limited pace, so one that stood beside the mesh doesn't
    // jump onto it. At a speed of 3.5 and 0.02 s it moves at most 6.5 * 0.02 = 0.13 m.
    const Vec3 to =
        MoveTowards(from.WithY(progress.position.y), progress.position, (agent._speed + kCatchUpSpeed) * seconds);
    agent.Advance(to.WithY(GroundHeight(to, agent.Object())), progress.velocity,
                  progress.remainingDistance + Distance(to, progress.position), seconds);
}

float NavWorld::GroundHeight(Vec3 position, const SceneObject& walker) const {
    // A box without width, 1.2 m tall: the ray starts 0.6 m above the position and ends 0.6 m
    // below.
    const Bounds reach = Bounds::Around(position, Vec3::Up() * 2 * kGroundReach);
    const Ray down(reach.max, -Vec3::Up());
    std::optional<float> nearest;
    for (const ColliderProxy* collider : Use<PhysicsWorld>().CollidersNear(reach)) {
        if (!Intersect(reach, collider->WorldBounds()) || !IsScenery(*collider, *_settings)) continue;
        // Its own colliders would otherwise count as ground, and it would climb onto itself.
        if (collider->Owner().Object().IsWithin(walker)) continue;
        // Each hit shortens the ray for the next collider, so the highest surface in reach wins.
        if (const auto hit = collider->Raycast(down, nearest.value_or(2 * kGroundReach))) nearest = hit->distance;
    }
    // With no ground in reach, the mesh's own height has to do.
    return nearest ? down.PointAt(*nearest).y : position.y;
}

}  // namespace engine
