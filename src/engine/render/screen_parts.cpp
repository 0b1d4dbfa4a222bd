#include "engine/render/screen_parts.h"

#include <algorithm>

namespace engine {
namespace {

/// The edges of the reaches along one axis that lie within `low` to `high`, with those two, in order.
std::vector<float> EdgesAlong(float Vec2::*axis, float low, float high, std::span<const ScreenPart> reaches) {
    std::vector<float> edges = {low, high};
    for (const ScreenPart& reach : reaches) {
        for (const float edge : {reach.rect.min.*axis, reach.rect.max.*axis})
            if (edge > low && edge < high) edges.push_back(edge);
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

}  // namespace

void CutByReach(const Rect& whole, std::span<const ScreenPart> reaches, std::vector<ScreenPart>& into) {
    into.clear();
    if (whole.Size().x <= 0 || whole.Size().y <= 0) return;
    const std::vector<float> xs = EdgesAlong(&Vec2::x, whole.min.x, whole.max.x, reaches);
    const std::vector<float> ys = EdgesAlong(&Vec2::y, whole.min.y, whole.max.y, reaches);

    // Row by row, a run of cells that the same reach becomes one part, which grows upward while the row above
    // has a run of the same span and reaches.
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        const size_t partsBelow = into.size();
        for (size_t column = 0; column + 1 < xs.size();) {
            const auto reachingAt = [&](size_t cell) {
                const Vec2 middle((xs[cell] + xs[cell + 1]) / 2, (ys[row] + ys[row + 1]) / 2);
                uint32_t reaching = 0;
                for (const ScreenPart& reach : reaches) {
                    if (reach.rect.Contains(middle)) reaching |= reach.reaching;
                }
                return reaching;
            };
            const uint32_t reaching = reachingAt(column);
            size_t end = column + 1;
            while (end + 1 < xs.size() && reachingAt(end) == reaching) ++end;

            const Rect rect{{xs[column], ys[row]}, {xs[end], ys[row + 1]}};
            // Only the parts of the rows below, of which only those that reach up to this one may grow.
            const auto belowEnd = into.begin() + static_cast<std::ptrdiff_t>(partsBelow);
            const auto below = std::find_if(into.begin(), belowEnd, [&](const ScreenPart& part) {
                return part.reaching == reaching && part.rect.max.y == rect.min.y && part.rect.min.x == rect.min.x &&
                       part.rect.max.x == rect.max.x;
            });
            if (below != belowEnd) {
                below->rect.max.y = rect.max.y;
            } else {
                into.push_back({rect, reaching});
            }
            column = end;
        }
    }
}

}  // namespace engine
