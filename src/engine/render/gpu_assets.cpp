/*
 * Uploads meshes and rasterized sprites when first asked for, then finds them again by the asset's
 * identity. The keys are handles that can outlive their assets, so ReleaseOrphans has to sweep out
 * the entries whose asset no longer exists.
 */
#include "engine/render/gpu_assets.h"

namespace engine {
namespace {
constexpr float kLongestTextureSide = 256;  // Pixels.
}

// The order sets the shader locations, from position at 0 to shine at 4. Normals arrive as -1 to 1
// and colours as 0 to 1, but shine keeps its 0 to 255.
gl::Geometry MakeMeshGeometry() {
    return {sizeof(MeshVertex),
            {{3, GL_FLOAT, false, offsetof(MeshVertex, position)},
             {2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
             {4, GL_BYTE, true, offsetof(MeshVertex, normal)},
             {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color)},
             {2, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, shine)}}};
}

const gl::Geometry& GpuAssets::GeometryOf(const Mesh& mesh) {
    if (const auto known = _meshes.find(mesh.Identity()); known != _meshes.end()) return known->second;

    const MeshData& data = mesh.Data();
    std::vector<uint32_t> indices = data.indices;
    indices.insert(indices.end(), data.shadowIndices.begin(), data.shadowIndices.end());
    // References into an unordered_map survive later insertions, until the entry is erased.
    gl::Geometry& geometry = _meshes.emplace(mesh.Identity(), MakeMeshGeometry()).first->second;
    geometry.Upload(data.vertices, indices, GL_STATIC_DRAW);
    return geometry;
}

const gl::Texture& GpuAssets::TextureOf(const Sprite& sprite) {
    if (const auto known = _textures.find(sprite.Identity()); known != _textures.end()) return known->second;

    // The longer side becomes 256 pixels: a 2 by 1 sprite gives 256 by 128.
    const Vec2 size = sprite.Size() * (kLongestTextureSide / std::max(sprite.Size().x, sprite.Size().y));
    return _textures.try_emplace(sprite.Identity(), sprite.Rasterize(CeilToInt(size.x), CeilToInt(size.y)), GL_REPEAT)
        .first->second;
}

void GpuAssets::ReleaseOrphans() {
    const auto isOrphan = [](const auto& entry) { return !entry.first.Exists(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
}

}  // namespace engine
