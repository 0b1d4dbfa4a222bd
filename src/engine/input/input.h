#pragma once
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/input/input_source.h"

namespace engine {

class Sprite;

/// This frame's input. "Pressed" and "released" are true for one frame, and never the same one.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
bool WasAnyKeyPressed();
const std::string& TypedText();

/// The first finger or the left mouse button.
inline bool IsPointerHeld() { return IsHeld(Key::MouseLeft); }
inline bool WasPointerPressed() { return WasPressed(Key::MouseLeft); }
inline bool WasPointerReleased() { return WasReleased(Key::MouseLeft); }
/// Reference pixels, from the lower left.
Vec2 PointerPosition();
Vec2 PointerDelta();

/// Axes and buttons are named in `game.json`; an unknown name throws.
float Axis(std::string_view name);
bool IsButtonHeld(std::string_view name);
bool WasButtonPressed(std::string_view name);
bool WasButtonReleased(std::string_view name);

}  // namespace Input

/// The portrait screen in reference pixels, whatever the window's size.
namespace Screen {

constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
constexpr Vec2 kSize(kWidth, kHeight);
/// That of a five-inch phone, so that a drag means the same on every display.
constexpr float kDotsPerInch = 440;

}  // namespace Screen

struct CursorState {
    bool visible = true;
    bool locked = false;
    Ref<Sprite> image;  ///< Empty for the system's arrow.
    Vec2 hotSpot;
};

/// What the game asks of the mouse cursor; the display follows it.
CursorState& Cursor();

}  // namespace engine
