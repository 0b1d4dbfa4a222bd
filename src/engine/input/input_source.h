#pragma once
#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace engine {

/// Keys of the keyboard, and the pointer's buttons: a finger is `MouseLeft`.
enum class Key {
    // clang-format off
    None, MouseLeft, MouseRight, MouseMiddle,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, BackQuote, Minus, Equals,
    Up, Down, Left, Right,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    // clang-format on
};
constexpr size_t kKeyCount = static_cast<size_t>(Key::RightAlt) + 1;

struct InputEvent {
    enum class Kind {
        PointerMoved,   ///< To `position`. A locked cursor goes on moving, beyond the screen.
        PointerPlaced,  ///< At `position` without having travelled there, as a finger lands.
        KeyDown,
        KeyUp,
        Text,
        Wheel,      ///< By `position.y` notches.
        FocusLost,  ///< Releases everything that is held. The game is away until focus comes back.
        FocusGained,
        Hidden,  ///< Minimised or hidden: the game is away until it is shown again.
        Shown,
        Quit,
    };

    Kind kind;
    Vec2 position = {};  ///< Reference pixels, from the lower left.
    Key key = Key::None;
    std::string text = {};
};

/// Where input comes from: a window, or a script.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Appends what has happened since the last frame.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

/// Input given by calls, seen by the game on its next frame.
class ScriptedInput : public InputSource {
public:
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release() { KeyUp(Key::MouseLeft); }
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Send(InputEvent event) { _queued.push_back(std::move(event)); }

    void Poll(std::vector<InputEvent>& events) override;

private:
    std::vector<InputEvent> _queued;
};

}  // namespace engine
