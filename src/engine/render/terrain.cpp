/*
 * Builds a flat-shaded mesh from the grid of heights and bakes the blended layer colours into its
 * vertices. An edit first checks the grids, then rebuilds the whole mesh; the building code
 * indexes the heights unchecked and relies on that. Layer textures play no part in the colours.
 */
#include "engine/render/terrain.h"

namespace engine {
namespace {

// `front()` is reached only from within a row, so an empty grid is no danger to it.
bool IsRectangle(const std::vector<std::vector<float>>& rows, size_t leastSide) {
    return rows.size() >= leastSide && std::ranges::all_of(rows, [&](const std::vector<float>& row) {
               return row.size() >= leastSide && row.size() == rows.front().size();
           });
}

}  // namespace

void Terrain::Layer::Describe(Type<Layer>& type) {
    type.Field<&Layer::texture>("texture").Field<&Layer::color>("color");
}

void Terrain::Describe(Type<Terrain>& type) {
    type.Base<MeshRenderer>()
        .Field<&Terrain::_size>("size")
        .Field<&Terrain::_heights>("heights")
        .Field<&Terrain::_layers>("layers")
        .Field<&Terrain::_alphaMaps>("alphaMaps");
}

void Terrain::OnEdited() {
    // Two heights bound one cell; with a single row or column the step between corners would
    // divide by zero.
    if (!IsRectangle(_heights, 2)) throw ContentError("heights needs two or more rows of equal length");
    if (!std::ranges::all_of(_alphaMaps, [](const Grid& map) { return IsRectangle(map, 1); }))
        throw ContentError("an alpha map needs rows of equal length");
    SetSharedMesh(Mesh::From(BuildTriangles()));
}

int Terrain::AlphaMapWidth() const { return _alphaMaps.empty() ? 1 : static_cast<int>(_alphaMaps[0].at(0).size()); }
int Terrain::AlphaMapHeight() const { return _alphaMaps.empty() ? 1 : static_cast<int>(_alphaMaps[0].size()); }

float Terrain::LayerWeight(int layer, int x, int z) const {
    // Layers and maps pair up by index, so a layer beyond the last map weighs nothing. Clamping
    // uses this map's own size: in a row of 4, x = 4 reads cell 3.
    if (layer < 0 || layer >= std::ssize(_alphaMaps)) return 0;
    const auto nearest = [](const auto& list, int index) -> auto& {
        return list.at(Clamp(index, 0, static_cast<int>(list.size()) - 1));
    };
    return nearest(nearest(_alphaMaps[layer], z), x);
}

// With a size of 10 and 4 cells, x = 6 gives 2.4 and so cell 2. Weights needn't add up to 1: the
// sum is divided by their total. Where all are 0, the first layer's colour stands in.
Color Terrain::ColorAt(Vec3 localPoint) const {
    const int x = TruncateToInt(localPoint.x / _size.x * static_cast<float>(AlphaMapWidth()));
    const int z = TruncateToInt(localPoint.z / _size.z * static_cast<float>(AlphaMapHeight()));
    Color sum = Color::Clear();
    float total = 0;
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        sum = sum + _layers[layer].color * LayerWeight(layer, x, z);
        total += LayerWeight(layer, x, z);
    }
    if (total > 0) return sum * (1 / total);
    return _layers.empty() ? Color::White() : _layers.front().color;
}

MeshData Terrain::BuildTriangles() const {
    const size_t rows = _heights.size() - 1, columns = _heights.front().size() - 1;
    // Three heights along a size of 10 make two columns, 5 apart. Heights are scaled by the size's
    // y.
    const Vec3 step(_size.x / static_cast<float>(columns), _size.y, _size.z / static_cast<float>(rows));
    const auto corner = [&](size_t x, size_t z) {
        return Vec3(static_cast<float>(x), _heights[z][x], static_cast<float>(z)) * step;
    };

    MeshData data;
    // Corners aren't shared between triangles, as each triangle has one normal and one colour,
    // taken at its centre.
    const auto addTriangle = [&](Vec3 a, Vec3 b, Vec3 c) {
        MeshVertex vertex;
        vertex.SetNormal(Cross(b - a, c - a));
        vertex.SetColor(ColorAt((a + b + c) / 3));
        for (const Vec3 position : {a, b, c}) {
            vertex.position = position;
            vertex.uv = {position.x, -position.z};
            data.indices.push_back(static_cast<uint32_t>(data.vertices.size()));
            data.vertices.push_back(vertex);
        }
    };
    for (size_t z = 0; z < rows; ++z) {
        for (size_t x = 0; x < columns; ++x) {
            // Both triangles list their corners in the order that makes the cross product point
            // up; swapping two would turn the normal down.
            addTriangle(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1));
            addTriangle(corner(x, z), corner(x + 1, z + 1), corner(x + 1, z));
        }
    }
    data.subMeshes = {{0, static_cast<uint32_t>(data.indices.size())}};
    data.shadowIndices = data.indices;
    return data;
}

}  // namespace engine
