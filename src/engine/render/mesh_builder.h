#pragma once
#include "engine/core/random.h"
#include "engine/render/solid.h"

namespace engine {

/// Turns a mesh's solids into triangles.
class MeshBuilder {
public:
    /// Throws `ContentError`.
    static MeshData Build(const Mesh& mesh);

private:
    /// The palettes in force, from the innermost mesh outward.
    struct Palettes {
        const Mesh::Palette& own;
        const Palettes* outer;

        const std::string* Find(std::string_view name) const;
    };

    /// What a solid takes over from those around it.
    struct Surroundings {
        Solid::Place place;
        SolidLook look;
        const Palettes* palettes = nullptr;
    };

    void CollectRestPoses(const Mesh& mesh, int depth);
    void CollectRestPoses(const std::vector<Solid>& solids, int depth);
    void AddMesh(const Mesh& mesh, Surroundings around);
    void AddSolid(const Solid& solid, const Surroundings& around);
    void AddShape(Polyhedron shape, const Surroundings& around);
    void AddTriangles(uint32_t firstVertex, size_t cornerCount, const SolidLook& look);
    /// Moves a shape from its bone's space to where the bone rests, and returns the bone's number.
    uint8_t Bind(Polyhedron& shape, const std::string& boneName);
    static Color Resolve(const Paint& paint, const Palettes& palettes, int depth = 0);

    MeshData _data;
    std::vector<std::vector<uint32_t>> _subMeshIndices;
    std::map<std::string, Mat4> _restPoses;
    size_t _solidsVisited = 0;
    RandomStream _random;
};

}  // namespace engine
