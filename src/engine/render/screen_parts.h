#pragma once
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// A rectangle of the screen, in pixels, and a set of what reaches it: bit i for the i-th of a draw's lamps, and
/// `kShadowsReach` for its shadows.
struct ScreenPart {
    static constexpr uint32_t kShadowsReach = 1u << 31;

    Rect rect;
    uint32_t reaching = 0;

    bool operator==(const ScreenPart&) const = default;
};

/// Cuts `whole` along the edges of the `reaches` that fall inside it into rectangles that each lie wholly inside or
/// wholly outside every reach, and joins neighbours reached by the same: the fewest draws, each with no more lights
/// than reach some pixel of it. They cover `whole` without overlapping, each with the reaches that hold it; `into`
/// is cleared first.
void CutByReach(const Rect& whole, std::span<const ScreenPart> reaches, std::vector<ScreenPart>& into);

}  // namespace engine
