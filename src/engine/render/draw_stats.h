#pragma once

namespace engine {

/// What one frame asked of the graphics processor, shadows and interface included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
