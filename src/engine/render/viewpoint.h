#pragma once
#include "engine/core/matrix.h"

namespace engine {

/// The depth buffer is shared out, so that a held weapon never enters a wall and the backdrop is
/// behind everything, however near or far they really are.
enum class DepthBand { Front, World, Backdrop };

/// Where a pass is seen from.
struct Viewpoint {
    Pose eye;
    Mat4 view, projection;
    DepthBand band = DepthBand::World;

    /// The same place, for something with a vertical field of view of its own; itself for 0.
    Viewpoint WithFieldOfView(float degrees) const;
    /// Sets the depth range, and returns the matrix from the world to clip space.
    Mat4 Apply() const;
};

}  // namespace engine
