#pragma once
#include "engine/render/gpu_assets.h"
#include "engine/render/renderer.h"

namespace engine {

/// All static meshes as one, cut into cells: few enough draw calls, yet small enough to cull.
class SceneryBatches {
public:
    struct Batch {
        Ref<const Material> material;
        int layer;
        IndexRange indices;
        Bounds bounds;
    };

    void Rebuild(std::span<MeshRenderer* const> renderers);

    const gl::Geometry& Geometry() const { return _geometry; }
    const std::vector<Batch>& Surfaces() const { return _surfaces; }
    const std::vector<Batch>& Shadows() const { return _shadows; }

private:
    gl::Geometry _geometry = MakeMeshGeometry();
    std::vector<Batch> _surfaces, _shadows;
};

}  // namespace engine
