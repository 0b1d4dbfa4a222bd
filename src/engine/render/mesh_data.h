#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/matrix.h"

namespace engine {

/// As the graphics processor reads it.
struct MeshVertex {
    Vec3 position;
    Vec2 uv;  ///< Metres.
    std::array<int8_t, 4> normal = {};
    std::array<uint8_t, 3> color = {};
    uint8_t glow = 0;
    uint8_t shine = 0;
    uint8_t bone = 0;  ///< 0 for none; otherwise one more than its place in `MeshData::bones`.

    Vec3 Normal() const;
    void SetNormal(Vec3 direction);
    void SetColor(Color value);
    MeshVertex Transformed(const Mat4& matrix) const;
};

struct IndexRange {
    uint32_t first = 0, count = 0;
};

/// Triangles, clockwise when seen from outside.
struct MeshData {
    static constexpr size_t kMaxBones = 40;

    struct Bone {
        std::string name;
        Mat4 meshToBone;  ///< Undoes the rest pose, in which the vertices are stored.
        float reach = 0;  ///< How far from the bone its vertices lie.
    };

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;        ///< Three a triangle, one sub-mesh after another.
    std::vector<IndexRange> subMeshes;    ///< One for each material.
    std::vector<uint32_t> shadowIndices;  ///< The triangles that cast shadows.
    std::vector<Bone> bones;
    Bounds bounds;
    bool hasUnboundVertices = false;

    std::span<const uint32_t> IndicesOf(size_t subMesh) const {
        return std::span(indices).subspan(subMeshes[subMesh].first, subMeshes[subMesh].count);
    }
    /// Works out `bounds` and `hasUnboundVertices`.
    void Measure();
};

/// Whether the matrix turns triangles inside out.
inline bool IsReflection(const Mat4& matrix) {
    return Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0;
}

/// A colour's channel, 0 to 1, as a byte.
inline uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

}  // namespace engine
