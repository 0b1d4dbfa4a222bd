/*
 * Holds a mesh's triangles, which come ready-made through `From` or are built from its solids the
 * first time that `Data` is asked.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"
#include "engine/render/mesh_builder.h"

namespace engine {

void Mesh::Describe(Type<Mesh>& type) {
    type.Field<&Mesh::_palette>("palette").Field<&Mesh::_bones>("bones").Field<&Mesh::_solids>("solids");
}

Ref<Mesh> Mesh::From(MeshData data) {
    const Ref<Mesh> mesh = Assets::Create<Mesh>();
    data.Measure();
    mesh->_data = std::move(data);
    return mesh;
}

// Defined here because the header only declares `Solid`, and the vector of them needs the whole
// type.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

const MeshData& Mesh::Data() const {
    if (!_data) {
        // Filled before building: if that throws, the empty mesh stays and later calls don't try
        // again.
        _data.emplace();
        Guarded(Identity(), [this] { _data = MeshBuilder::Build(*this); });
    }
    return *_data;
}

int Mesh::SubMeshOfTriangle(int triangle) const {
    // In 64 bits, as three times a large triangle number overflows an int.
    const int64_t index = int64_t{triangle} * 3;
    for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh) {
        const IndexRange range = Data().subMeshes[subMesh];
        if (index >= range.first && index < range.first + range.count) return subMesh;
    }
    return -1;
}

}  // namespace engine
