/*
 * Bakes one square of the walkable mesh from the colliders around it, with Recast doing the voxel
 * work and Detour packing the result. A TileBaker serves a single bake and runs its steps in a
 * fixed order, each reading what the one before left in the members: gather, rasterize, narrow
 * down the open space, build polygons, pack. The work covers a border round the square too, so
 * that things just outside still shape its edge. A failed library call throws, while a square
 * without walkable ground gives a null tile.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/library_time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kSmallestIsland = 12;    // Cells.
constexpr float kOutlineError = 1.3f;  // Cells.
constexpr float kHeightSampleSpacing = 1.6f;
constexpr float kHeightError = 0.2f;
// Allows a tilt of about 2.6 degrees.
constexpr float kUprightCosine = 0.999f;
constexpr unsigned short kWalkableFlag = 1;

/// A box's corners are numbered by bits, x lowest; its faces go clockwise when seen from outside.
constexpr int kBoxFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};

/// A triangle cut down to a tile's column: one more corner for each side it crosses.
struct Piece {
    std::array<Vec3, 7> corners;
    int count = 0;
};

/// Keeps the part of `piece` on the `side` (+1 or -1) of `limit` along `axis`. In double precision: a triangle may
/// be many kilometres across, and the library's own clipping overruns its buffers on those.
Piece Clipped(const Piece& piece, int axis, float limit, float side) {
    Piece kept;
    for (int i = 0; i < piece.count; ++i) {
        const Vec3 a = piece.corners[i], b = piece.corners[(i + 1) % piece.count];
        const double inA = side * (double{a[axis]} - limit), inB = side * (double{b[axis]} - limit);
        // A corner exactly on the limit counts as inside. Going round the corners in order keeps
        // the piece convex, which the fan in AddTriangle relies on.
        if (inA >= 0) kept.corners[kept.count++] = a;
        if ((inA >= 0) == (inB >= 0)) continue;
        // From x = 2 to x = 6 with a limit of 5 and side -1, `inA` is 3 and `inB` is -1, so the
        // cut lies at 3/4 of the edge.
        const double t = inA / (inA - inB);
        Vec3 cut;
        for (int k = 0; k < 3; ++k) cut[k] = static_cast<float>(a[k] + (double{b[k]} - a[k]) * t);
        // Set outright, so that rounding can't leave the new corner beyond the limit.
        cut[axis] = limit;
        kept.corners[kept.count++] = cut;
    }
    return kept;
}

// Pairs a library object with its own free function, so it is released even when Require throws
// half way.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a square of the navigation mesh can't be baked");
}

int CellsOfRadius(const NavMeshSettings& settings) {
    // Rounds up, but the small deduction keeps a quotient such as 3.0002 at 3 cells; 2.5 also
    // becomes 3.
    return CeilToInt(settings.agentRadius / settings.cellSize - 1e-3f);
}
// Erosion eats inwards from the edge of the baked area by the agent's radius, so the border must
// be wider than that for the square itself to stay whole.
int BorderCells(const NavMeshSettings& settings) { return CellsOfRadius(settings) + 3; }

/// Of the box round a simple solid.
std::array<Vec3, 8> CornersOf(const ColliderProxy& collider) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const Pose& pose = collider.WorldPose();
        corners[i] = pose.position + pose.rotation * (collider.Shape().Description().halfSize * side);
    }
    return corners;
}

/// Goes from solids to voxels, to walkable regions, to polygons.
class TileBaker {
public:
    // Headroom rounds up, so that no gap lower than the agent passes, while the step rounds to the
    // nearest cell: a height of 1.75 needs 18 cells and a step of 0.42 climbs 4.
    TileBaker(int x, int z, const NavMeshSettings& settings)
        : _x(x),
          _z(z),
          _settings(settings),
          _clearance(CeilToInt(settings.agentHeight / kCellHeight)),
          _climb(RoundToInt(settings.stepHeight / kCellHeight)) {}

    BakedTile Bake(std::span<const Bounds> holes) {
        GatherScenery();
        // Without scenery `_area` still has its inverted starting heights and can't be rasterized.
        if (_scenery.empty()) return {};
        const LibraryTime timed;
        Rasterize();
        FindWalkableSpace(holes);
        BuildPolygons();
        // Detour refuses to pack zero polygons, and Require would turn that into an exception, so
        // ground with nowhere to stand ends here.
        return _polygons->npolys > 0 ? Pack() : BakedTile();
    }

private:
    void GatherScenery() {
        // With cells of 0.25 and a radius of 0.5, the side is 16 and the border 5 cells, or 1.25;
        // square 1 then gathers from 14.75 to 33.25 along x.
        const float side = kCellsAlongTile * _settings.cellSize, border = TileBorder(_settings);
        const Vec3 corner(static_cast<float>(_x) * side - border, -Physics::kUnlimited,
                          static_cast<float>(_z) * side - border);
        const Bounds column{corner, (corner + Vec3::One() * (side + 2 * border)).WithY(Physics::kUnlimited)};
        float lowest = Physics::kUnlimited, highest = -Physics::kUnlimited;
        for (const ColliderProxy* collider : Use<PhysicsWorld>().SyncColliders()) {
            if (!Intersect(column, collider->WorldBounds()) || !IsScenery(*collider, _settings)) continue;
            const SceneObject& object = collider->Owner().Object();
            // Baked in, an agent's own collider would leave a hole where it stands.
            if (object.GetInParents<NavAgent>() || object.GetInParents<NavObstacle>()) continue;
            _scenery.push_back(collider);
            lowest = std::min(lowest, collider->WorldBounds().min.y);
            highest = std::max(highest, collider->WorldBounds().max.y);
        }
        // Starting at a whole number keeps the voxel layers of neighbouring squares in step,
        // whatever their lowest colliders: -2.3 starts at -4.
        _area = {column.min.WithY(std::floor(lowest) - 1), column.max.WithY(highest + 1)};
    }

    void Rasterize() {
        // Has to span the same width as the column in GatherScenery, border included.
        const int cells = kCellsAlongTile + 2 * BorderCells(_settings);
        Require(rcCreateHeightfield(&_context, *_solid, cells, cells, &_area.min.x, &_area.max.x, _settings.cellSize,
                                    kCellHeight));
        for (const ColliderProxy* collider : _scenery) {
            if (collider->Shape().Description().mesh) {
                AddMesh(*collider);
            } else {
                AddBox(CornersOf(*collider));
            }
        }
        // The first filter gives walkability back to low kerbs within a step of walkable ground,
        // so it must run before the two that take it away at ledges and under low ceilings.
        rcFilterLowHangingWalkableObstacles(&_context, _climb, *_solid);
        rcFilterLedgeSpans(&_context, _clearance, _climb, *_solid);
        rcFilterWalkableLowHeightSpans(&_context, _clearance, *_solid);
    }

    void AddBox(const std::array<Vec3, 8>& corners) {
        for (const auto& face : kBoxFaces) {
            AddTriangle(corners[face[0]], corners[face[1]], corners[face[2]]);
            AddTriangle(corners[face[0]], corners[face[2]], corners[face[3]]);
        }
    }

    void AddMesh(const ColliderProxy& collider) {
        const MeshData& mesh = collider.Shape().Description().mesh->Data();
        const Vec3 scale = collider.Shape().Description().halfSize;
        const Mat4 toWorld = Mat4::Compose(collider.WorldPose().position, collider.WorldPose().rotation, scale);
        const auto corner = [&](size_t i) { return toWorld.TransformPoint(mesh.vertices[mesh.indices[i]].position); };
        // An odd number of negative scales turns the triangles inside out. Swapping the second and
        // third corners turns them back, so that AddTriangle sees floors facing up.
        const size_t mirrored = scale.x * scale.y * scale.z < 0;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            AddTriangle(corner(i), corner(i + 1 + mirrored), corner(i + 2 - mirrored));
        }
    }

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
        for (const Vec3 corner : {a, b, c}) {
            if (!std::isfinite(corner.x) || !std::isfinite(corner.y) || !std::isfinite(corner.z)) return;
        }
        // Judged on the whole triangle, before cutting, so that its pieces agree. At a limit of 45
        // degrees the normal's y must reach about 0.707; a face that looks down has a negative y.
        const bool walkable = Cross(b - a, c - a).Normalized().y >= std::cos(_settings.maxSlope * kRadiansPerDegree);
        Piece piece{{a, b, c}, 3};
        // Cuts only along x and z, since the area's height already takes in all the scenery.
        for (const int axis : {0, 2}) {
            piece = Clipped(piece, axis, _area.min[axis], 1);
            piece = Clipped(piece, axis, _area.max[axis], -1);
        }
        // Fans out from the first corner; a triangle wholly outside has no corners left and adds
        // nothing. Steep ones are added too, as unwalkable surfaces that still block the way.
        for (int i = 1; i + 1 < piece.count; ++i) {
            Require(rcRasterizeTriangle(&_context, &piece.corners[0].x, &piece.corners[i].x, &piece.corners[i + 1].x,
                                        walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *_solid, _climb));
        }
    }

    void FindWalkableSpace(std::span<const Bounds> holes) {
        Require(rcBuildCompactHeightfield(&_context, _clearance, _climb, *_solid, *_open));
        for (const ColliderProxy* collider : _scenery) FillInside(*collider);
        for (const Bounds& hole : holes) {
            // Reaches a step lower, so that ground slightly beneath the hole is closed as well.
            const Vec3 min = hole.min - Vec3::Up() * _settings.stepHeight;
            rcMarkBoxArea(&_context, &min.x, &hole.max.x, RC_NULL_AREA, *_open);
        }
        // Comes last, so that agents keep their radius away from filled solids and holes as well
        // as from walls.
        Require(rcErodeWalkableArea(&_context, CellsOfRadius(_settings), *_open));
    }

    /// Only surfaces are rasterized, so the ground inside a tall box would count as a room.
    void FillInside(const ColliderProxy& collider) {
        const bool upright = (collider.WorldPose().rotation * Vec3::Up()).y > kUprightCosine;
        const Bounds& bounds = collider.WorldBounds();
        // The marking below takes a flat outline and a height range, which fits a box turned about
        // the vertical but not a tilted one. Boxes lower than an agent have no room inside to
        // close.
        if (collider.Shape().Description().mesh || !upright || bounds.Size().y < _settings.agentHeight) return;
        const std::array<Vec3, 8> corners = CornersOf(collider);
        // These corners have the y bit clear and go round the bottom in order; 0, 1, 4, 5 would
        // cross over.
        const std::array<Vec3, 4> base = {corners[0], corners[1], corners[5], corners[4]};
        // Stops half an agent below the top, so that the roof stays walkable: for a box from 0 to
        // 3, an agent of 2 and a step of 0.4, it marks -0.4 to 2.
        rcMarkConvexPolyArea(&_context, &base[0].x, base.size(), bounds.min.y - _settings.stepHeight,
                             bounds.max.y - _settings.agentHeight / 2, RC_NULL_AREA, *_open);
    }

    void BuildPolygons() {
        // The regions are grown from this distance field, so it has to be built first.
        Require(rcBuildDistanceField(&_context, *_open));
        // Drops isolated regions under 12 cells and tries to merge those under 512 into a
        // neighbour. The border gets no walkable region, so polygons cover the square alone.
        Require(rcBuildRegions(&_context, *_open, BorderCells(_settings), kSmallestIsland,
                               kCellsAlongTile * kCellsAlongTile / 8));
        Require(rcBuildContours(&_context, *_open, kOutlineError, kCellsAlongTile, *_outlines));
        // Leaves the polygon count at 0, which Bake checks before packing.
        if (_outlines->nconts == 0) return;
        Require(rcBuildPolyMesh(&_context, *_outlines, DT_VERTS_PER_POLYGON, *_polygons));
        Require(rcBuildPolyMeshDetail(&_context, *_polygons, *_open, kHeightSampleSpacing, kHeightError, *_heights));
        // Detour's default filter passes a polygon only if they share a flag, so one left at 0
        // could not be walked on.
        std::fill_n(_polygons->flags, _polygons->npolys, kWalkableFlag);
    }

    BakedTile Pack() const {
        dtNavMeshCreateParams tile{};
        tile.verts = _polygons->verts;
        tile.vertCount = _polygons->nverts;
        tile.polys = _polygons->polys;
        tile.polyAreas = _polygons->areas;
        tile.polyFlags = _polygons->flags;
        tile.polyCount = _polygons->npolys;
        tile.nvp = _polygons->nvp;
        tile.detailMeshes = _heights->meshes;
        tile.detailVerts = _heights->verts;
        tile.detailVertsCount = _heights->nverts;
        tile.detailTris = _heights->tris;
        tile.detailTriCount = _heights->ntris;
        tile.walkableHeight = _settings.agentHeight;
        tile.walkableRadius = _settings.agentRadius;
        tile.walkableClimb = _settings.stepHeight;
        tile.tileX = _x;
        // Detour calls the second axis of its tile grid y; here it is the world's z.
        tile.tileY = _z;
        // Recast has already taken the border off these bounds.
        rcVcopy(tile.bmin, _polygons->bmin);
        rcVcopy(tile.bmax, _polygons->bmax);
        tile.cs = _settings.cellSize;
        tile.ch = kCellHeight;

        BakedTile baked;
        // Detour allocates the buffer and nothing here frees it: the caller must pass it to
        // dtFree, or to a mesh told to free its tiles.
        Require(dtCreateNavMeshData(&tile, &baked.data, &baked.size));
        return baked;
    }

    int _x, _z;
    // A reference, so the settings must outlive the baker.
    const NavMeshSettings& _settings;
    int _clearance, _climb;  ///< In cell heights.
    std::vector<const ColliderProxy*> _scenery;
    Bounds _area;

    // False turns off the library's logging and timers.
    rcContext _context{false};
    Owned<rcHeightfield> _solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> _outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

bool IsScenery(const ColliderProxy& collider, const NavMeshSettings& settings) {
    return settings.layers.Contains(collider.Layer()) && collider.IsSolid() && !collider.Body() &&
           !collider.IsCharacter();
}

float TileBorder(const NavMeshSettings& settings) {
    return static_cast<float>(BorderCells(settings)) * settings.cellSize;
}

BakedTile BakeTile(int x, int z, const NavMeshSettings& settings, std::span<const Bounds> holes) {
    return TileBaker(x, z, settings).Bake(holes);
}

}  // namespace engine
