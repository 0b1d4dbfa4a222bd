/*
 * Merges the meshes of the renderers it is given into one vertex and one index buffer, cut into
 * batches by material, layer and ground cell. `Rebuild` moves the vertices to world space and has
 * two sorters, one for surfaces and one for shadows, file each triangle under a group. `Finish`
 * then lays the groups out one after another, the surfaces' before the shadows'. Within a batch,
 * small triangles precede large ones, so `IndicesDownTo` drops detail just by starting later.
 */
#include "engine/render/scenery_batches.h"

namespace engine {
namespace {

constexpr float kCellSize = 16;       // Metres.
constexpr float kOversizedArea = 12;  // Square metres.

/// Oversized triangles, such as the ground's, are few and would spoil a cell's bounds: they have one to themselves.
std::pair<int, int> CellOf(const Bounds& triangle, float area) {
    // Extent counts as well as area: a sliver 40 m long and 0.1 m wide has only 2 square metres,
    // but would stretch its cell's bounds.
    const bool oversized = area > kOversizedArea || std::max(triangle.Size().x, triangle.Size().z) > kCellSize;
    if (oversized) return {std::numeric_limits<int>::min(), 0};
    // Rounding centres the cells on multiples of 16 m: a triangle centred at x = 30 gives 1.875,
    // so cell 2. Height plays no part.
    return {RoundToInt(triangle.Center().x / kCellSize), RoundToInt(triangle.Center().z / kCellSize)};
}

size_t SizeClassOf(float area) {
    constexpr float kLargeArea = 0.8f;  // Square metres: seen from any distance.
    size_t sizeClass = 0;
    // The limit halves with each class: 0.3 is below 0.8 and 0.4 but not 0.2, so it lands in class
    // 2. The last class has no lower limit.
    for (float least = kLargeArea; area < least && sizeClass + 1 < SceneryBatches::kSizeClasses; least /= 2)
        ++sizeClass;
    return sizeClass;
}

/// Sorts triangles by material, layer, cell and size.
class TriangleSorter {
public:
    // Keeps a reference, so the vertices may still grow, but those of a mesh must be there before
    // its triangles are added.
    explicit TriangleSorter(const std::vector<MeshVertex>& vertices) : _vertices(vertices) {}

    void Add(std::span<const uint32_t> indices, uint32_t firstVertex, bool reversed, const Material& material,
             int layer) {
        auto group = _groups.end();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::array triangle = {firstVertex + indices[i], firstVertex + indices[i + 1],
                                   firstVertex + indices[i + 2]};
            // A mirroring matrix reverses the winding; swapping two corners restores it, so that
            // culling still drops the back faces.
            if (reversed) std::swap(triangle[1], triangle[2]);
            const Vec3 a = _vertices[triangle[0]].position;
            const Vec3 b = _vertices[triangle[1]].position;
            const Vec3 c = _vertices[triangle[2]].position;
            const Bounds bounds = Bounds{a, a}.Including(b).Including(c);

            const float area = Cross(b - a, c - a).Length() / 2;
            const Key key{material.Identity().slot, layer, CellOf(bounds, area)};
            // Neighbouring triangles often share a key, which saves the lookup. Inserting into a
            // map leaves the iterator valid.
            if (group == _groups.end() || group->first != key)
                group = _groups.try_emplace(key, Group{{&material, layer, bounds}}).first;
            group->second.batch.bounds = group->second.batch.bounds.Including(bounds);
            std::vector<uint32_t>& peers = group->second.indices[SizeClassOf(area)];
            peers.insert(peers.end(), triangle.begin(), triangle.end());
        }
    }

    /// Appends every group's triangles to `indices`.
    std::vector<SceneryBatches::Batch> Finish(std::vector<uint32_t>& indices) {
        std::vector<SceneryBatches::Batch> batches;
        for (const auto& [key, group] : _groups) {
            SceneryBatches::Batch& batch = batches.emplace_back(group.batch);
            // From the last class to the first, so the smallest triangles lead. With two triangles
            // in class 9 and one in class 0, starting at 300, class 9 begins at 300, the others at
            // 306, and the end is 309.
            for (size_t sizeClass = group.indices.size(); sizeClass-- > 0;) {
                batch.firstIndices[sizeClass] = static_cast<uint32_t>(indices.size());
                indices.insert(indices.end(), group.indices[sizeClass].begin(), group.indices[sizeClass].end());
            }
            batch.endIndex = static_cast<uint32_t>(indices.size());
            // The last class begins the batch, so six indices from there are two triangles in all.
            if (batch.endIndex - batch.firstIndices.back() == 6) {
                std::array<Vec3, 6> corners;
                for (size_t i = 0; i < corners.size(); ++i)
                    corners[i] = _vertices[indices[batch.firstIndices.back() + i]].position;
                batch.cover = QuadOf(corners);
            }
        }
        return batches;
    }

private:
    using Key = std::tuple<uint32_t, int, std::pair<int, int>>;
    struct Group {
        SceneryBatches::Batch batch;
        std::array<std::vector<uint32_t>, SceneryBatches::kSizeClasses> indices = {};
    };

    const std::vector<MeshVertex>& _vertices;
    // Ordered by key, which puts batches of the same material next to each other.
    std::map<Key, Group> _groups;
};

}  // namespace

IndexRange SceneryBatches::Batch::IndicesDownTo(float area) const {
    // Rounds towards more detail: 0.3 starts at class 2, which goes down to 0.2. An area of 0
    // gives the whole batch.
    const uint32_t first = firstIndices[SizeClassOf(area)];
    return {first, endIndex - first};
}

void SceneryBatches::Rebuild(std::span<MeshRenderer* const> renderers) {
    std::vector<MeshVertex> vertices;
    TriangleSorter surfaces(vertices), shadows(vertices);
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->SharedMesh()) continue;
        const MeshData& data = renderer->SharedMesh()->Data();
        const Mat4& matrix = renderer->Object().WorldMatrix();
        // Each mesh counts its indices from zero, so they are shifted by the vertices already
        // merged.
        const auto firstVertex = static_cast<uint32_t>(vertices.size());
        for (const MeshVertex& vertex : data.vertices) vertices.push_back(vertex.Transformed(matrix));

        const bool reversed = IsReflection(matrix);
        const int layer = renderer->Object().Layer();
        for (size_t subMesh = 0; subMesh < data.subMeshes.size(); ++subMesh)
            surfaces.Add(data.IndicesOf(subMesh), firstVertex, reversed, renderer->MaterialFor(subMesh), layer);
        // One material for all casters lets their shadows share batches whatever their surfaces
        // look like.
        if (renderer->CastsShadows())
            shadows.Add(data.shadowIndices, firstVertex, reversed, Material::Default(), layer);
    }

    std::vector<uint32_t> indices;
    _surfaces = surfaces.Finish(indices);
    _shadows = shadows.Finish(indices);
    // Uploaded after both sorters have finished, since their batches index the same buffer.
    _geometry.Upload(vertices, indices, GL_STATIC_DRAW);
}

}  // namespace engine
