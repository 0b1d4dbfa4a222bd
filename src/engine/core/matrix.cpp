/*
 * Builds, inverts and multiplies 4x4 matrices that act on column vectors, so in a product the
 * right-hand matrix applies first. `Compose` lists its numbers column by column, with the position
 * last.
 */
#include "engine/core/matrix.h"

namespace engine {

// Each vector is where the rotation takes one axis, stretched by that axis's scale, so scaling
// comes before turning. `q` must have unit length. A quarter turn about z, with z and w about
// 0.7071, sends x to (0, 1, 0).
Mat4 Mat4::Compose(Vec3 position, Quat q, Vec3 scale) {
    const Vec3 x =
        Vec3(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 2 * (q.x * q.z - q.w * q.y)) * scale.x;
    const Vec3 y =
        Vec3(2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)) * scale.y;
    const Vec3 z =
        Vec3(2 * (q.x * q.z + q.w * q.y), 2 * (q.y * q.z - q.w * q.x), 1 - 2 * (q.x * q.x + q.y * q.y)) * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

/// Gauss-Jordan elimination with partial pivoting.
Mat4 Mat4::Inverse() const {
    Mat4 left = *this;
    Mat4 right;
    for (int step = 0; step < 4; ++step) {
        int pivot = step;
        for (int row = step + 1; row < 4; ++row) {
            // Taking the largest entry left in the column avoids dividing by zero or by a
            // needlessly small number.
            if (std::abs(left.At(row, step)) > std::abs(left.At(pivot, step))) pivot = row;
        }
        const float lead = left.At(pivot, step);
        // Zero, subnormal, infinite and NaN pivots all end here, and the result is then a default
        // `Mat4`.
        if (!std::isnormal(lead)) return {};
        for (Mat4* side : {&left, &right}) {
            for (int column = 0; column < 4; ++column) {
                std::swap(side->At(step, column), side->At(pivot, column));
                side->At(step, column) /= lead;
            }
        }
        for (int row = 0; row < 4; ++row) {
            if (row == step) continue;
            // Copied first, because the loop below overwrites this very cell when it reaches
            // column `step`.
            const float factor = left.At(row, step);
            for (int column = 0; column < 4; ++column) {
                left.At(row, column) -= factor * left.At(step, column);
                right.At(row, column) -= factor * right.At(step, column);
            }
        }
    }
    return right;
}

Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            product.At(row, column) = At(row, 0) * other.At(0, column) + At(row, 1) * other.At(1, column) +
                                      At(row, 2) * other.At(2, column) + At(row, 3) * other.At(3, column);
        }
    }
    return product;
}

// The last column is weighted by `w`: 1 adds the translation, 0 leaves it out.
Vec4 Mat4::operator*(Vec4 v) const {
    const auto along = [&](int row) {
        return At(row, 0) * v.x + At(row, 1) * v.y + At(row, 2) * v.z + At(row, 3) * v.w;
    };
    return {along(0), along(1), along(2), along(3)};
}

}  // namespace engine
