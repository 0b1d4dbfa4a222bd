#pragma once
#include <map>
#include <optional>

#include "engine/content/asset.h"
#include "engine/render/mesh_data.h"

namespace engine {

struct Solid;

/// A list of coloured solids, turned into triangles when first used.
class Mesh : public Asset {
public:
    using Palette = std::map<std::string, std::string, std::less<>>;

    static void Describe(Type<Mesh>& type);

    /// A mesh without a file, from ready triangles.
    static Ref<Mesh> From(MeshData data);

    Mesh();
    ~Mesh() override;

    /// Empty, after a logged error, when the solids can't be built.
    const MeshData& Data() const;

    const Bounds& LocalBounds() const { return Data().bounds; }
    int SubMeshCount() const { return static_cast<int>(Data().subMeshes.size()); }
    /// The sub-mesh of a triangle, counted through `Data().indices`; -1 when there is no such triangle.
    int SubMeshOfTriangle(int triangle) const;

private:
    friend class MeshBuilder;

    Palette _palette;
    std::map<std::string, std::vector<float>, std::less<>> _bones;  ///< Rest positions, and optionally angles.
    std::vector<Solid> _solids;
    mutable std::optional<MeshData> _data;
};

}  // namespace engine
