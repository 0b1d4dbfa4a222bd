/*
 * Opens a window with an OpenGL ES context, paints the game into a target of the letterboxed size,
 * and then copies that to the window or reads it back. `Present`, `Draw` and `Capture` share
 * `Parts::Paint`, which first fits the target to the window's present size. The fields of `Parts`
 * are set up in the order of their declaration, since the window needs the video system, and the
 * context needs the window.
 */
#include "engine/render/window.h"

#include "engine/render/frame_painter.h"
#include "engine/render/window_input.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

constexpr int kSmallestWidth = 135, kSmallestHeight = 240;

/// Graphics drivers never free some of what they allocate; that is not ours to report.
#ifdef __SANITIZE_ADDRESS__
using DriverLeaksIgnored = __lsan::ScopedDisabler;
#else
// Does nothing where there is no leak checker; the attribute keeps the otherwise unused guards
// from raising warnings.
struct [[maybe_unused]] DriverLeaksIgnored {};
#endif

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw DisplayError(fmt::format("can't open a window with OpenGL ES 3.0: {}", reason));
}

class Video {
public:
    explicit Video(bool offscreen) {
        // A driver picked by the caller or the environment may rightly show nothing; the check at
        // the end refuses only one that SDL fell back on by itself.
        const bool driverChosen = offscreen || SDL_getenv("SDL_VIDEODRIVER");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window to the front also reaches the game as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (offscreen) {
            // Only this priority wins over an SDL_VIDEODRIVER set in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Leaves Ctrl+C to end the process, where SDL would turn it into a quit event.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Wayland can't work without that folder, and would print a complaint of its own.
        if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(fmt::format("there is no display ({})", SDL_GetError()));

        // Without a display the library quietly falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
            // The destructor doesn't run when the constructor throws, so SDL is shut down here.
            SDL_Quit();
            FailToOpen("there is no display");
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

SDL_Window* OpenWindow(const Window::Settings& settings) {
    // SDL applies these attributes to windows and contexts created afterwards, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The picture is painted in `Parts::target` and only copied to the window, which needs no
    // depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height};
    // A window larger than the display would have its middle, and so the interface, off the screen.
    if (SDL_Rect usable; !settings.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const Vec2 corner(static_cast<float>(usable.x), static_cast<float>(usable.y));
        const Vec2 room(static_cast<float>(usable.w), static_cast<float>(usable.h));
        const Rect fitted = PlaceOnDisplay(settings.width, settings.height, {corner, corner + room});
        place = {RoundToInt(fitted.min.x), RoundToInt(fitted.min.y), RoundToInt(fitted.Size().x),
                 RoundToInt(fitted.Size().y)};
    }
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.w, place.h,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) FailToOpen(SDL_GetError());
    if (!settings.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) FailToOpen(SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    return context;
}

}  // namespace

// For example, 540 by 960 in a usable area of 1920 by 900: 540 * 900 is less than 960 * 1920, so
// the height is the tighter fit. The height becomes 900 and the width 540 * 900 / 960, cut to 506;
// half of the spare 1414 puts the left edge 707 into the area. A window that fits keeps its size.
// The products are taken in 64 bits so that large sizes don't overflow.
Rect PlaceOnDisplay(int width, int height, const Rect& usable) {
    const auto roomWidth = static_cast<int64_t>(usable.Size().x), roomHeight = static_cast<int64_t>(usable.Size().y);
    int64_t fittedWidth = width, fittedHeight = height;
    if (fittedWidth > roomWidth || fittedHeight > roomHeight) {
        // The side that is the tighter fit takes all the room, and the other shrinks with it.
        if (fittedWidth * roomHeight >= fittedHeight * roomWidth) {
            fittedHeight = std::max<int64_t>(1, fittedHeight * roomWidth / fittedWidth);
            fittedWidth = roomWidth;
        } else {
            fittedWidth = std::max<int64_t>(1, fittedWidth * roomHeight / fittedHeight);
            fittedHeight = roomHeight;
        }
    }
    const Vec2 size(static_cast<float>(fittedWidth), static_cast<float>(fittedHeight));
    const Vec2 margins = usable.Size() - size;
    // Rounded down to whole coordinates, so an odd spare unit goes to the right or the bottom.
    const Vec2 corner = usable.min + Vec2(std::floor(margins.x / 2), std::floor(margins.y / 2));
    return {corner, corner + size};
}

struct Window::Parts {
    explicit Parts(const Settings& settings)
        : video(settings.offscreen),
          window(OpenWindow(settings), SDL_DestroyWindow),
          context(OpenContext(window.get()), SDL_GL_DeleteContext),
          input(window.get()) {}

    /// Leaves the finished picture in `target`, which follows the window's size.
    DrawStats Paint() {
        const DriverLeaksIgnored leaks;
        int width = 0, height = 0;
        // In pixels, of which a high-density display may have more than the window has screen
        // coordinates.
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        const Rect fitted = Letterbox(width, height);
        // `Letterbox` gives sides of at least 1, so an empty `screen` differs from its result and
        // the first call makes the target. Later calls keep it while the size is the same, even if
        // the margins move.
        if (fitted.Size() != screen.Size()) target.emplace(RoundToInt(fitted.Size().x), RoundToInt(fitted.Size().y));
        screen = fitted;

        const DrawStats stats = painter.Draw(*target);
        target->EndOf(FramePass::Kind::Interface);
        target->Resolve();
        return stats;
    }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    WindowInput input;
    FramePainter painter;
    // Declared after the context, as the painter is, so that both are destroyed while it still
    // exists.
    std::optional<RenderTarget> target;
    Rect screen;  ///< The part of the window that shows the game.
};

Window::Window(const Settings& settings) {
    const DriverLeaksIgnored leaks;
    _parts = std::make_unique<Parts>(settings);
}

Window::~Window() = default;

void Window::Present() {
    // Nothing would be seen, so the frame is neither painted nor swapped, and this returns without
    // waiting for the display.
    if (SDL_GetWindowFlags(_parts->window.get()) & SDL_WINDOW_MINIMIZED) return;
    _parts->Paint();
    _parts->target->CopyToWindow(RoundToInt(_parts->screen.min.x), RoundToInt(_parts->screen.min.y));
    SDL_GL_SwapWindow(_parts->window.get());
}

void Window::Poll(std::vector<InputEvent>& events) { _parts->input.Poll(events); }

DrawStats Window::Draw() {
    const DrawStats stats = _parts->Paint();
    // OpenGL may return from its calls before the work is done; after this, the time a caller
    // measures includes all of it.
    glFinish();
    return stats;
}

Bitmap Window::Capture() {
    // Read from the target and not from the window, so the picture has no letterbox margins.
    _parts->Paint();
    return _parts->target->ReadPixels();
}

}  // namespace engine
