#pragma once
#include "engine/render/gpu_assets.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_cover.h"

namespace engine {

/// All static meshes as one, cut into cells: few enough draw calls, yet small enough to cull. A cell's
/// triangles are in order of size, so that from afar it can be drawn without its finest detail.
class SceneryBatches {
public:
    /// Each class holds triangles of down to half the area of those in the one before; the last, all the rest.
    static constexpr size_t kSizeClasses = 10;

    struct Batch {
        Ref<const Material> material;
        int layer;
        Bounds bounds;
        /// Where each class begins. The smallest come first, so that a marking is drawn before the ground that it
        /// hides.
        std::array<uint32_t, kSizeClasses> firstIndices = {};
        uint32_t endIndex = 0;
        /// When it is two triangles that make a quad, such as the sea, which hides whatever lies beyond it.
        std::optional<Quad> cover;

        /// Leaves out only triangles that are smaller than that, in square metres.
        IndexRange IndicesDownTo(float area) const;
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
