#pragma once
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

/// Empty, laid out for `MeshVertex`.
gl::Geometry MakeMeshGeometry();

/// The graphics processor's copies of meshes and sprites, made on first use.
class GpuAssets {
public:
    /// Its indices are the mesh's own, followed by those of its shadow.
    const gl::Geometry& GeometryOf(const Mesh& mesh);
    const gl::Texture& TextureOf(const Sprite& sprite);

    /// Frees the copies of assets that are gone.
    void ReleaseOrphans();

private:
    struct HandleHash {
        size_t operator()(Handle handle) const { return handle.slot; }
    };

    std::unordered_map<Handle, gl::Geometry, HandleHash> _meshes;
    std::unordered_map<Handle, gl::Texture, HandleHash> _textures;
};

}  // namespace engine
