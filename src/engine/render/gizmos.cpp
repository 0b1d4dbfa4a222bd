/*
 * Turns gizmo shapes into coloured line segments. Spheres and boxes are broken up into calls of
 * DrawLine, which appends each segment to the RenderWorld's list, so nothing is drawn at the
 * moment of the call.
 */
#include "engine/render/gizmos.h"

#include "engine/render/render_world.h"

namespace engine::Gizmos {

void DrawLine(Vec3 from, Vec3 to, Color color) { Use<RenderWorld>().gizmoLines.push_back({from, to, color}); }

void DrawSphere(Vec3 center, float radius, Color color) {
    constexpr int kSegments = 24;
    for (int axis = 0; axis < 3; ++axis) {
        // Axis 0 gives the circle in the yz plane. Each of its 24 steps turns 15 degrees, and step
        // 24 comes back to the start and closes it.
        const auto onCircle = [&](int segment) {
            const float angle = 2 * kPi * static_cast<float>(segment) / kSegments;
            Vec3 point = center;
            point[(axis + 1) % 3] += radius * std::cos(angle);
            point[(axis + 2) % 3] += radius * std::sin(angle);
            return point;
        };
        for (int segment = 0; segment < kSegments; ++segment) DrawLine(onCircle(segment), onCircle(segment + 1), color);
    }
}

// Number 5, binary 101, is far along x and z but near along y.
void DrawBox(Vec3 center, Vec3 size, Color color, const Mat4& frame) {
    // A corner's number has a bit for each axis along which it is on the far side.
    const auto corner = [&](int number) {
        const Vec3 side(number & 1 ? 0.5f : -0.5f, number & 2 ? 0.5f : -0.5f, number & 4 ? 0.5f : -0.5f);
        return frame.TransformPoint(center + side * size);
    };
    for (int number = 0; number < 8; ++number) {
        for (const int bit : {1, 2, 4}) {
            // Drawing only from a clear bit to a set one gives each of the 12 edges once: corner 5
            // leads only to 7.
            if (!(number & bit)) DrawLine(corner(number), corner(number | bit), color);
        }
    }
}

}  // namespace engine::Gizmos
