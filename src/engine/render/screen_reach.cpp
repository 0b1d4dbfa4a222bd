#include "engine/render/screen_reach.h"

namespace engine {
namespace {

constexpr float kMarginPixels = 1;  // Interpolation puts no pixel beyond it.

}  // namespace

Rect ScreenReach(const Bounds& box, const Mat4& viewProjection, float nearest, float furthest, Vec2 screen) {
    std::array<Vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                          (i & 4) ? box.max.z : box.min.z);
        corners[i] = viewProjection * Vec4{corner.x, corner.y, corner.z, 1};
    }

    // The corners of the box cut between two planes of depth are its own corners between them, and the
    // points where its edges cross them. The clip-space w is that depth, and changes linearly along an edge.
    Rect reach{Vec2::One() * std::numeric_limits<float>::max(), Vec2::One() * std::numeric_limits<float>::lowest()};
    const auto include = [&](Vec4 clip) {
        const Vec2 ndc(clip.x / clip.w, clip.y / clip.w);
        reach.min = Min(reach.min, ndc);
        reach.max = Max(reach.max, ndc);
    };
    for (int i = 0; i < 8; ++i) {
        const Vec4 a = corners[i];
        if (a.w >= nearest && a.w <= furthest) include(a);
        for (const int axis : {1, 2, 4}) {
            if (i & axis) continue;
            const Vec4 b = corners[i | axis];
            for (const float plane : {nearest, furthest}) {
                if ((a.w < plane) == (b.w < plane)) continue;
                const float t = (plane - a.w) / (b.w - a.w);
                include({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0, plane});
            }
        }
    }
    if (reach.min.x > reach.max.x) return {};

    const Vec2 low = Max((reach.min + Vec2::One()) / 2 * screen - Vec2::One() * kMarginPixels, Vec2());
    const Vec2 high = Min((reach.max + Vec2::One()) / 2 * screen + Vec2::One() * kMarginPixels, screen);
    return {{std::floor(low.x), std::floor(low.y)}, {std::ceil(high.x), std::ceil(high.y)}};
}

}  // namespace engine
