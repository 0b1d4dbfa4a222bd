#pragma once
#include "engine/input/input.h"

/// The rim of the screen, in which a resting finger keeps turning the view.
struct EdgeBand {
    /// The pixels that a finger's move from `before` to `now` counts as.
    engine::Vec2 Drag(engine::Vec2 now, engine::Vec2 before) const {
        engine::Vec2 drag = now - before;
        for (const int axis : {0, 1}) {
            if (now[axis] < width) {
                drag[axis] = -speed;
            } else if (now[axis] > engine::Screen::kSize[axis] - width) {
                drag[axis] = speed;
            }
        }
        return drag;
    }

    float width;  ///< Pixels.
    float speed;  ///< Pixels a frame.
};
