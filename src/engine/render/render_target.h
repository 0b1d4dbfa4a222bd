#pragma once
#include "engine/render/frame_plan.h"
#include "engine/render/gl.h"

namespace engine {

/// The multisampled picture of one frame, kept where the driver allows (see `SampleStore`), and drawn as
/// `PlanFrame` plans.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    SampleStore Store() const { return _store; }

    /// For drawing, with a viewport that covers it.
    void Bind() const;
    /// Drops what the plan says that nothing reads after those passes.
    void EndOf(FramePass::Kind passes) const;
    /// Averages the samples, for the two calls below.
    void Resolve() const;
    /// Into the window, with its lower left corner at that pixel and black bars around it.
    void CopyToWindow(int left, int bottom) const;
    Bitmap ReadPixels() const;

private:
    int _width, _height;
    SampleStore _store;
    gl::Name _samples{glGenFramebuffers, glDeleteFramebuffers};
    gl::Name _sampleColors{glGenRenderbuffers, glDeleteRenderbuffers};
    gl::Name _sampleDepths{glGenRenderbuffers, glDeleteRenderbuffers};
    gl::Name _resolved{glGenFramebuffers, glDeleteFramebuffers};
    gl::Name _resolvedColors{glGenRenderbuffers, glDeleteRenderbuffers};
    std::optional<gl::Texture> _picture;  ///< On the chip, what `_resolved` reads.
};

}  // namespace engine
