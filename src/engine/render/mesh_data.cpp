/*
 * Packs normals and colours into the bytes of a vertex, and works out what a finished mesh needs
 * to know about its vertices.
 */
#include "engine/render/mesh_data.h"

namespace engine {
namespace {
constexpr float kNormalSteps = 127;
}

Vec3 MeshVertex::Normal() const { return Vec3(normal[0], normal[1], normal[2]) / kNormalSteps; }

void MeshVertex::SetNormal(Vec3 direction) {
    const float length = direction.Length();
    // Written so that NaN is caught as well. The vertex then keeps the normal it had.
    if (!(length > 0) || std::isinf(length)) return;
    // The cast cuts towards zero, so 0.6 is stored as 76; values stay within -127 to 127.
    for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<int8_t>(direction[axis] / length * kNormalSteps);
}

void MeshVertex::SetColor(Color value) { color = {ToByte(value.r), ToByte(value.g), ToByte(value.b)}; }

MeshVertex MeshVertex::Transformed(const Mat4& matrix) const {
    MeshVertex moved = *this;
    moved.position = matrix.TransformPoint(position);
    moved.SetNormal(matrix.TransformVector(Normal()));
    return moved;
}

void MeshData::Measure() {
    // Starts at a real vertex, so that the box takes in nothing else.
    bounds = vertices.empty() ? Bounds() : Bounds{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    hasUnboundVertices = std::ranges::find(vertices, 0, &MeshVertex::bone) != vertices.end();
}

}  // namespace engine
