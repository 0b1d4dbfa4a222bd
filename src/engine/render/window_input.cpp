/*
 * Turns SDL's events into the game's input events, and sets SDL's mouse mode and cursor as the
 * game wishes. `Poll` applies the wanted cursor first, because `Translate` looks at the state kept
 * from it to tell whether the mouse is locked. Places on the window go through `ToScreen`, which
 * undoes the letterboxing that the window is painted with, so that a click lands on what is seen
 * there.
 */
#include "engine/render/window_input.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr int kCursorSize = 32;  // Pixels.

// Works only while `Key` lists these keys in the order of SDL's scancodes and without gaps:
// SDL_SCANCODE_C is 2 past A, and so gives the key 2 past `Key::A`.
Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// By a key's place on the keyboard, whatever is printed on it.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    // Digit 0 is here because its scancode comes after that of 9, not before that of 1.
    static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {{SDL_SCANCODE_0, Key::Digit0},
                                                               {SDL_SCANCODE_SPACE, Key::Space},
                                                               {SDL_SCANCODE_RETURN, Key::Return},
                                                               {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                               {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                               {SDL_SCANCODE_TAB, Key::Tab},
                                                               {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                               {SDL_SCANCODE_DELETE, Key::Delete},
                                                               {SDL_SCANCODE_GRAVE, Key::BackQuote},
                                                               {SDL_SCANCODE_MINUS, Key::Minus},
                                                               {SDL_SCANCODE_EQUALS, Key::Equals},
                                                               {SDL_SCANCODE_UP, Key::Up},
                                                               {SDL_SCANCODE_DOWN, Key::Down},
                                                               {SDL_SCANCODE_LEFT, Key::Left},
                                                               {SDL_SCANCODE_RIGHT, Key::Right},
                                                               {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                               {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                                               {SDL_SCANCODE_LCTRL, Key::LeftControl},
                                                               {SDL_SCANCODE_RCTRL, Key::RightControl},
                                                               {SDL_SCANCODE_LALT, Key::LeftAlt},
                                                               {SDL_SCANCODE_RALT, Key::RightAlt}};
    for (const auto& [other, key] : kOthers) {
        if (other == code) return key;
    }
    return Key::None;
}

// Further buttons, such as those on the side of a mouse, give `Key::None`, which `Translate`
// drops.
Key ButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return Key::MouseLeft;
    if (button == SDL_BUTTON_RIGHT) return Key::MouseRight;
    return button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle : Key::None;
}

SDL_Cursor* MakeCursor(const Sprite& image, Vec2 hotSpot) {
    Bitmap bitmap = image.Rasterize(kCursorSize, kCursorSize);
    // The surface borrows the bitmap's bytes, so the bitmap has to outlive it. Both can go once
    // the cursor is made.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.bytes.data(), kCursorSize, kCursorSize, 32,
                                                              kCursorSize * 4, SDL_PIXELFORMAT_RGBA32);
    // The hot spot is scaled along with the image: 16 across an image 64 wide becomes 16 / 64 * 32
    // = 8. SDL returns null for a spot outside the cursor, and `FollowCursor` then shows the
    // default one.
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, RoundToInt(hotSpot.x / image.Size().x * kCursorSize),
                                               RoundToInt(hotSpot.y / image.Size().y * kCursorSize));
    SDL_FreeSurface(surface);
    return cursor;
}

void TranslateWindow(const SDL_WindowEvent& event, std::vector<InputEvent>& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            events.push_back({Kind::FocusLost});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.push_back({Kind::FocusGained});
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            events.push_back({Kind::Hidden});
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so this too counts as being shown.
        case SDL_WINDOWEVENT_MAXIMIZED:
            events.push_back({Kind::Shown});
            break;
        default:
            break;
    }
}

}  // namespace

// The tighter side sets the scale. If the screen is 9 to 16, an area of 1000 by 960 gives 540 by
// 960 with its corner at (230, 0).
Rect Letterbox(int width, int height) {
    const Vec2 area(static_cast<float>(width), static_cast<float>(height));
    const Vec2 exact = Screen::kSize * std::min(area.x / Screen::kWidth, area.y / Screen::kHeight);
    // Even an empty area gets one pixel, so `ToScreen` never divides by zero.
    const Vec2 size(std::max(1.0f, std::round(exact.x)), std::max(1.0f, std::round(exact.y)));
    const Vec2 corner(std::floor((area.x - size.x) / 2), std::floor((area.y - size.y) / 2));
    return {corner, corner + size};
}

void WindowInput::Poll(std::vector<InputEvent>& events) {
    FollowCursor(Cursor());
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
}

// Compares the wish with what was last applied, and calls SDL only for what has changed.
void WindowInput::FollowCursor(const CursorState& wanted) {
    if (wanted.locked != _cursor.locked) SDL_SetRelativeMouseMode(wanted.locked ? SDL_TRUE : SDL_FALSE);
    if (wanted.visible != _cursor.visible) SDL_ShowCursor(wanted.visible ? SDL_ENABLE : SDL_DISABLE);
    if (wanted.image != _cursor.image || wanted.hotSpot != _cursor.hotSpot) {
        // The new cursor is made before the old one is freed. If the old one is in use, SDL goes
        // back to its default until the next line.
        _cursorImage.reset(wanted.image ? MakeCursor(*wanted.image, wanted.hotSpot) : nullptr);
        SDL_SetCursor(_cursorImage ? _cursorImage.get() : SDL_GetDefaultCursor());
    }
    _cursor = wanted;
}

// SDL counts y from the top and the game from the bottom, hence the flip. The window's size is
// used and not its pixels, since mouse events come in the same units. In a window of 1000 by 960
// with a screen of 9 to 16, the point (500, 960) becomes 270 of 540 across and 0 up: the middle of
// the bottom edge. Points in the margins fall outside the screen and are not clamped.
Vec2 WindowInput::ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const Rect screen = Letterbox(width, height);
    return (Vec2(static_cast<float>(x), static_cast<float>(height - y)) - screen.min) *
           (Screen::kWidth / screen.Size().x);
}

void WindowInput::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    const auto addKey = [&](Key key, bool down) {
        if (key != Key::None) events.push_back({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& motion = event.motion;
            // Taking away `ToScreen(0, 0)` cancels the corner and the height, which leaves only
            // the scaled movement: 10 to the right adds, and 10 down subtracts. A locked pointer
            // may so wander off the screen.
            _pointer = _cursor.locked ? _pointer + ToScreen(motion.xrel, motion.yrel) - ToScreen(0, 0)
                                      : ToScreen(motion.x, motion.y);
            // For a finger that lands, SDL imitates a mouse that moves there with no button held
            // and is then pressed. That is a jump and not a drag, so it is reported as a placing.
            const bool fingerLanded = motion.which == SDL_TOUCH_MOUSEID && motion.state == 0;
            events.push_back({fingerLanded ? Kind::PointerPlaced : Kind::PointerMoved, _pointer});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (!_cursor.locked) _pointer = ToScreen(event.button.x, event.button.y);
            // Goes before the key, so that the pointer is already in place when the press is
            // handled.
            events.push_back({Kind::PointerPlaced, _pointer});
            [[fallthrough]];
        case SDL_MOUSEBUTTONUP:
            addKey(ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key that is held down sends repeats, which would look like new presses. Typed text
            // comes separately, as SDL_TEXTINPUT.
            if (!event.key.repeat) addKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            events.push_back({.kind = Kind::Text, .text = event.text.text});
            break;
        case SDL_MOUSEWHEEL:
            // The wheel's steps travel in the field that holds the place for pointer events;
            // sideways scrolling is dropped.
            events.push_back({Kind::Wheel, {0, static_cast<float>(event.wheel.y)}});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindow(event.window, events);
            break;
        case SDL_QUIT:
            events.push_back({Kind::Quit});
            break;
        default:
            break;
    }
}

}  // namespace engine
