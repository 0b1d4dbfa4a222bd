#pragma once
#include <array>

#include "engine/core/rotation.h"

namespace engine {

/// Column-major, acting on column vectors; the default one is the identity.
struct Mat4 {
    std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3::One());

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    Vec3 Column(int column) const { return {At(0, column), At(1, column), At(2, column)}; }

    Vec3 TransformVector(Vec3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    /// Without a perspective divide.
    Vec3 TransformPoint(Vec3 point) const { return TransformVector(point) + Column(3); }

    /// The identity when there is no inverse.
    Mat4 Inverse() const;

    Mat4 operator*(const Mat4& other) const;
    Vec4 operator*(Vec4 v) const;
    bool operator==(const Mat4&) const = default;
};

}  // namespace engine
