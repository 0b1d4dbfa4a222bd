#include "engine/render/screen_cover.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMarginPixels = 1;  // Far more than a rasterizer moves an edge by snapping its corners.
constexpr float kFlatness = 1e-4f;  // Of the quad's size: how far a corner may lie off the plane of the others.
constexpr float kNearestW = 1e-6f;

/// The corners of the part of a convex polygon, in clip space, where `Dot(plane, corner) >= 0`.
std::vector<Vec4> Clipped(const std::vector<Vec4>& polygon, Vec4 plane) {
    const auto side = [&](Vec4 p) { return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w * p.w; };
    std::vector<Vec4> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec4 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a), sb = side(b);
        if (sa >= 0) kept.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            const float t = sa / (sa - sb);
            kept.push_back(
                {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
        }
    }
    return kept;
}

/// Where the vertical line at `x` enters and leaves a convex polygon; none when it misses it.
std::optional<std::pair<float, float>> SpanAt(const std::vector<Vec2>& polygon, float x) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((a.x < x && b.x < x) || (a.x > x && b.x > x)) continue;
        if (a.x == b.x) {
            low = std::min({low, a.y, b.y});
            high = std::max({high, a.y, b.y});
            continue;
        }
        const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    if (low > high) return {};
    return std::pair(low, high);
}

}  // namespace

std::optional<Quad> QuadOf(std::span<const Vec3, 6> corners) {
    // The edge that they share runs one way round the first and the other way round the second.
    for (int i = 0; i < 3; ++i) {
        const Vec3 p = corners[i], q = corners[(i + 1) % 3], r = corners[(i + 2) % 3];
        for (int j = 0; j < 3; ++j) {
            if (corners[3 + j] != q || corners[3 + (j + 1) % 3] != p) continue;
            const Quad quad = {p, corners[3 + (j + 2) % 3], q, r};  // From p round the second, then on round the first.
            const Vec3 normal = Cross(quad[1] - quad[0], quad[2] - quad[0]);
            const float size = std::max(Distance(quad[0], quad[2]), Distance(quad[1], quad[3]));
            if (normal.Length() <= 0 || std::abs(Dot(normal.Normalized(), quad[3] - quad[0])) > kFlatness * size)
                return {};
            // Convex when every turn goes the same way as the first.
            for (int k = 0; k < 4; ++k) {
                const Vec3 turn = Cross(quad[(k + 1) % 4] - quad[k], quad[(k + 2) % 4] - quad[(k + 1) % 4]);
                if (Dot(turn, normal) <= 0) return {};
            }
            return quad;
        }
    }
    return {};
}

Rows RowsCovered(const Quad& quad, const Mat4& viewProjection, Vec2 screen, bool clockwiseCulled, float furthest) {
    std::vector<Vec4> clip;
    for (const Vec3 corner : quad) clip.push_back(viewProjection * Vec4{corner.x, corner.y, corner.z, 1});
    clip = Clipped(clip, {0, 0, 0, 1});          // Nothing behind the eye,
    clip = Clipped(clip, {0, 0, 1, 1});          // or nearer than the near plane,
    clip = Clipped(clip, {0, 0, -1, furthest});  // or beyond the depth that counts.
    clip = Clipped(clip, {0, 0, 0, 1});
    if (clip.size() < 3) return {};

    std::vector<Vec2> window;
    for (const Vec4 corner : clip) {
        const float w = std::max(corner.w, kNearestW);
        window.push_back({(corner.x / w + 1) / 2 * screen.x, (corner.y / w + 1) / 2 * screen.y});
    }
    float twiceArea = 0;
    for (size_t i = 0; i < window.size(); ++i) {
        const Vec2 a = window[i], b = window[(i + 1) % window.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (twiceArea == 0 || (twiceArea < 0) == clockwiseCulled) return {};

    // Convex: a row is covered when both of its ends are, with a margin all round.
    const auto left = SpanAt(window, -kMarginPixels), right = SpanAt(window, screen.x + kMarginPixels);
    if (!left || !right) return {};
    const float low = std::max(left->first, right->first) + kMarginPixels;
    const float high = std::min(left->second, right->second) - kMarginPixels;
    const int first = std::max(static_cast<int>(std::ceil(low)), 0);
    const int end = std::min(static_cast<int>(std::floor(high)), static_cast<int>(screen.y));
    return end > first ? Rows{first, end} : Rows{};
}

}  // namespace engine
