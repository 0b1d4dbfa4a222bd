/*
 * Bakes squares of a tiled Detour mesh on demand and runs a Detour crowd on them. `Add` and
 * `SendTo` first bake the squares they need, then snap their points to polygons; `SendTo` plans
 * the whole way at once and writes it into the walker. `Step` moves everyone, and `ProgressOf`
 * reads the result. Each bake reads the list of holes, so cutting or filling one means baking the
 * squares round it again.
 */
#include "engine/navigation/crowd.h"

#include <DetourCommon.h>

#include "engine/core/library_time.h"
#include "engine/navigation/tile_baker.h"

namespace engine {
namespace {

// A polygon's reference has 22 bits for these two.
constexpr int kMostSquares = 1 << 12;
// Twelve bits of squares and ten of polygons use up all 22, so raising one means lowering the
// other.
constexpr int kMostPolygonsInSquare = 1 << 10;

constexpr int kMostWalkers = 256;
constexpr float kWidestRadius = 1;
constexpr int kLongestWay = 255;  // Polygons.
constexpr float kFarthestDestination = 200;
constexpr Vec3 kStandingReach(1, 1, 1);  // How far from the mesh a walker may start.
constexpr Vec3 kDestinationReach(2, 3, 2);
constexpr float kNearMargin = 4;     // Baked round a walker and its straight way.
constexpr float kDetourMargin = 20;  // Baked when that wasn't enough.
constexpr float kNeighbourRadii = 8;
constexpr float kShortcutRange = 10;
/// No square is baked beyond this, in metres from the origin; single-precision metres can't place cells out there.
constexpr float kFarthestReach = 100'000;

Vec3 VectorAt(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

// `std::clamp` would let NaN through, and turning that into an integer is undefined.
float WithinReach(float metres) { return std::isnan(metres) ? 0 : std::clamp(metres, -kFarthestReach, kFarthestReach); }

}  // namespace

Crowd::Crowd(const NavMeshSettings& settings) : _settings(settings) {
    // `ForEachSquare` divides by this same product; if they differed, the squares baked wouldn't
    // be those under the walker.
    const float side = kCellsAlongTile * settings.cellSize;
    const dtNavMeshParams grid{{0, 0, 0}, side, side, kMostSquares, kMostPolygonsInSquare};
    if (dtStatusFailed(_mesh.init(&grid)) || !_crowd.init(kMostWalkers, kWidestRadius, &_mesh)) throw std::bad_alloc();

    // Fewer samples than the library's default: about a third of the work, and they still don't bump.
    dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveDepth = 2;
    avoidance.velBias = 0.5f;
    // Slot 0 is the one walkers use, since `Add` leaves their avoidance type at zero.
    _crowd.setObstacleAvoidanceParams(0, &avoidance);
}

int Crowd::Add(Vec3 position, float radius) {
    // Has to precede the search, which finds only polygons that are already baked.
    BakeAround({position, position}, kNearMargin);
    // Also moves `position` onto the mesh, and the walker is added there. Its speed, acceleration
    // and flags stay zero until `SetGait`.
    if (!NearestPolygon(position, kStandingReach)) return -1;
    dtCrowdAgentParams walker{};
    walker.radius = std::min(radius, kWidestRadius);
    walker.height = _settings.agentHeight;
    walker.collisionQueryRange = walker.radius * kNeighbourRadii;
    walker.pathOptimizationRange = kShortcutRange;
    return _crowd.addAgent(&position.x, &walker);
}

void Crowd::SendTo(int place, Vec3 destination) {
    dtCrowdAgent& walker = *_crowd.getEditableAgent(place);
    const Vec3 position = VectorAt(walker.npos);
    // Limits how much is baked: a destination 500 m off becomes the point 200 m along the straight
    // line to it.
    destination = MoveTowards(position, destination, kFarthestDestination);
    // The wider strip is baked only when the first way falls short. If the second does too, the
    // walker keeps that partial way.
    for (const float margin : {kNearMargin, kDetourMargin}) {
        BakeAround(Bounds{position, position}.Including(destination), margin);
        if (PlanWay(walker, destination)) return;
    }
}

bool Crowd::PlanWay(dtCrowdAgent& walker, Vec3 destination) {
    // The crowd's own planner takes several frames, and never ends if the destination keeps moving.
    const LibraryTime timed;
    const dtNavMeshQuery& query = *_crowd.getNavMeshQuery();
    Vec3 position = VectorAt(walker.npos);
    const dtPolyRef start = NearestPolygon(position, kStandingReach);
    dtPolyRef end = NearestPolygon(destination, kDestinationReach);
    // With nothing close to the destination, searches as far out as the walker itself: at 12 m
    // away, 12 m along each axis.
    if (!end) end = NearestPolygon(destination, Vec3::One() * Distance(position, destination));

    std::array<dtPolyRef, kLongestWay> way;
    int length = 0;
    // When the end can't be reached, Detour gives the way to the polygon nearest to it, so a
    // length above zero doesn't yet mean success.
    query.findPath(start, end, &position.x, &destination.x, _crowd.getFilter(0), way.data(), &length, kLongestWay);
    walker.targetState = length > 0 ? DT_CROWDAGENT_TARGET_VALID : DT_CROWDAGENT_TARGET_NONE;
    if (length == 0) return false;

    walker.targetRef = way[length - 1];
    // The last polygon may not be the one asked for, so the target is pulled onto the polygon
    // where the way really ends.
    query.closestPointOnPoly(walker.targetRef, &destination.x, walker.targetPos, nullptr);
    walker.corridor.reset(start, &position.x);
    walker.corridor.setCorridor(walker.targetPos, way.data(), length);
    // The walls and corners belong to the old way; left in place, the corners would count in
    // `ProgressOf` until the next step.
    walker.boundary.reset();
    walker.ncorners = 0;
    return walker.targetRef == end;
}

dtPolyRef Crowd::NearestPolygon(Vec3& point, Vec3 reach) const {
    dtPolyRef polygon = 0;
    Vec3 nearest;
    _crowd.getNavMeshQuery()->findNearestPoly(&point.x, &reach.x, _crowd.getFilter(0), &polygon, &nearest.x);
    // Rejects a point outside the reach on any axis, leaving `point` as it was. With a reach of
    // (1, 1, 1), an offset of (0.2, 1.4, 0) gives a maximum of (1, 1.4, 1), which differs from the
    // reach.
    if (!polygon || Max(Abs(nearest - point), reach) != reach) return 0;
    point = nearest;
    return polygon;
}

void Crowd::SetGait(int place, float speed, float acceleration) {
    dtCrowdAgentParams& walker = _crowd.getEditableAgent(place)->params;
    walker.maxSpeed = std::max(speed, kShortestVector);
    walker.maxAcceleration = acceleration;
    walker.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Steering round others costs most, and makes a lone walker shy of walls.
    if (_crowd.getAgent(place)->nneis > 0) walker.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void Crowd::Halt(int place) {
    dtCrowdAgent& walker = *_crowd.getEditableAgent(place);
    _crowd.resetMoveTarget(place);
    // Stops it dead; without this the crowd would slow it down over several steps.
    dtVset(walker.vel, 0, 0, 0);
    walker.params.updateFlags = 0;
}

void Crowd::Step(float seconds) {
    const LibraryTime timed;
    _crowd.update(seconds, nullptr);
}

Crowd::Progress Crowd::ProgressOf(int place) {
    const dtCrowdAgent& walker = *_crowd.getAgent(place);
    Progress progress{VectorAt(walker.npos), VectorAt(walker.vel), 0};
    if (walker.targetState == DT_CROWDAGENT_TARGET_NONE || walker.targetState == DT_CROWDAGENT_TARGET_FAILED)
        return progress;

    Vec3 reached = progress.position;
    // Adds up level distances from corner to corner. From (0, 0, 0) by a corner at (3, 0, 0) to a
    // target at (3, 0, 4) it makes 3 + 4 = 7. The crowd keeps only the next few corners, and the
    // rest counts as a straight line to the target.
    const auto passThrough = [&](const float* corner) {
        progress.remainingDistance += (VectorAt(corner) - reached).WithY(0).Length();
        reached = VectorAt(corner);
    };
    for (size_t i = 0; i < static_cast<size_t>(walker.ncorners); ++i) passThrough(&walker.cornerVerts[3 * i]);
    passThrough(walker.targetPos);
    return progress;
}

void Crowd::CutHole(const Bounds& hole) {
    _holes.push_back(hole);
    RebakeAround(hole);
}

void Crowd::FillHole(const Bounds& hole) {
    // Matches exactly, so the caller must pass the very bounds it cut. Only one entry goes: equal
    // holes cut twice must be filled twice.
    const auto found =
        std::ranges::find_if(_holes, [&](const Bounds& b) { return b.min == hole.min && b.max == hole.max; });
    if (found != _holes.end()) _holes.erase(found);
    RebakeAround(hole);
}

template <class Visit>
void Crowd::ForEachSquare(const Bounds& area, float margin, Visit visit) const {
    const auto squareOf = [&](float metres) {
        // Rounds down, not towards zero, so that places just either side of the origin fall in
        // squares -1 and 0.
        return FloorToInt(WithinReach(metres) / (kCellsAlongTile * _settings.cellSize));
    };
    for (int x = squareOf(area.min.x - margin); x <= squareOf(area.max.x + margin); ++x) {
        for (int z = squareOf(area.min.z - margin); z <= squareOf(area.max.z + margin); ++z) visit(Square(x, z));
    }
}

void Crowd::BakeAround(const Bounds& area, float margin) {
    ForEachSquare(area, margin, [this](Square square) {
        // The square is remembered even if baking yields no tile, so empty ground isn't baked
        // again for every walker.
        if (_baked.insert(square).second) Bake(square);
    });
}

void Crowd::RebakeAround(const Bounds& area) {
    ForEachSquare(area, TileBorder(_settings), [this](Square square) {
        // A square not yet baked needs nothing now; its first bake will read the present holes.
        if (!_baked.contains(square)) return;
        // The old tile must go first, since Detour refuses a second one in the same place.
        _mesh.removeTile(_mesh.getTileRefAt(square.first, square.second, 0), nullptr, nullptr);
        Bake(square);
    });
}

void Crowd::Bake(Square square) {
    const BakedTile tile = BakeTile(square.first, square.second, _settings, _holes);
    // Once added, the data belongs to the mesh, which frees it with the tile. A refused tile is
    // still ours to free.
    if (tile.data && dtStatusFailed(_mesh.addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(tile.data);
}

}  // namespace engine
