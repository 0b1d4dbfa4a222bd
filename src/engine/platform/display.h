#pragma once

namespace engine {

/// Where frames are shown. A run without one is the same in every other way.
class Display {
public:
    virtual ~Display() = default;

    /// Draws the scene as it is now: the last step of a frame.
    virtual void Present() = 0;
};

}  // namespace engine
