#pragma once
#include "engine/render/gl.h"

namespace engine {

/// The multisampled picture of one frame.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// For drawing, with a viewport that covers it.
    void Bind() const;
    /// Averages the samples, for the two calls below.
    void Resolve() const;
    /// Into the window, with its lower left corner at that pixel and black bars around it.
    void CopyToWindow(int left, int bottom) const;
    Bitmap ReadPixels() const;

private:
    int _width, _height;
    gl::Name _samples{glGenFramebuffers, glDeleteFramebuffers};
    gl::Name _sampleColors{glGenRenderbuffers, glDeleteRenderbuffers};
    gl::Name _sampleDepths{glGenRenderbuffers, glDeleteRenderbuffers};
    gl::Name _resolved{glGenFramebuffers, glDeleteFramebuffers};
    gl::Name _resolvedColors{glGenRenderbuffers, glDeleteRenderbuffers};
};

}  // namespace engine
