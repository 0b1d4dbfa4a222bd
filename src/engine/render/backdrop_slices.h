#pragma once
#include "engine/render/gpu_assets.h"

namespace engine {

/// A backdrop cut into slices around the eye, like a cake, so that the part behind the camera is left out. Two
/// slices next to each other are next to each other in the indices too, so that what is seen takes few draw calls.
class BackdropSlices {
public:
    static constexpr int kSlices = 32;

    /// Remade only when it is a different mesh.
    void Use(const Mesh& mesh);

    const gl::Geometry& Geometry() const { return _geometry; }
    /// The runs of indices that may lie inside the frustum, given where the mesh is centred.
    std::span<const IndexRange> RunsIn(std::span<const Plane> frustum);

private:
    struct Slice {
        Bounds bounds;
        IndexRange indices;
    };

    Handle _mesh;
    gl::Geometry _geometry = MakeMeshGeometry();
    /// Triangles that reach around more than a slice come first and are always drawn; then the slices in turn.
    IndexRange _allAround;
    std::vector<Slice> _slices;
    std::vector<IndexRange> _runs;
};

}  // namespace engine
