#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/geometry.h"
#include "engine/input/input_source.h"
#include "engine/platform/display.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"

namespace engine {

/// There is no display, or none that can draw the game. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a window that asks for `width` by `height` goes on the part of a display that windows may
/// take, in screen coordinates from the top left: in the middle, made smaller alike in both sides
/// where it wouldn't fit, so that a portrait window stays portrait.
Rect PlaceOnDisplay(int width, int height, const Rect& usable);

/// A resizable window that shows the portrait screen, letterboxed. There is one at a time, and it
/// must outlive the applications that it draws.
class Window : public Display, public InputSource {
public:
    struct Settings {
        std::string title = {};
        int width = 540, height = 960;
        bool offscreen = false;  ///< Draws without any display, for tests and tools.
    };

    /// Throws `DisplayError`.
    explicit Window(const Settings& settings);
    ~Window() override;

    void Present() override;
    void Poll(std::vector<InputEvent>& events) override;

    /// Draws the scene as it is now, without showing it, and waits until that is done.
    DrawStats Draw();
    /// Draws the scene as it is now, and returns the picture.
    Bitmap Capture();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace engine
