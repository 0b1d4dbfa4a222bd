/*
 * Picks the projection and slice of the depth buffer that a pass draws with.
 */
#include "engine/render/viewpoint.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/projection.h"

namespace engine {
namespace {
// A band reaches from its own entry to the next: World, at index 1, gets 0.05 to 0.95.
constexpr std::array<float, 4> kBandEdges = {0, 0.05f, 0.95f, 0.999f};
constexpr float kFrontNearClip = 0.02f;  // Metres.
constexpr float kFrontFarClip = 20;
}  // namespace

Viewpoint Viewpoint::WithFieldOfView(float degrees) const {
    if (degrees <= 0) return *this;
    return {eye, view, Perspective(degrees, Camera::Aspect(), kFrontNearClip, kFrontFarClip), DepthBand::Front};
}

Mat4 Viewpoint::Apply() const {
    glDepthRangef(kBandEdges[static_cast<size_t>(band)], kBandEdges[static_cast<size_t>(band) + 1]);
    return projection * view;
}

}  // namespace engine
