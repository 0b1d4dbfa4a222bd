/*
 * Turns the input source's events into one frame's held keys, pointer, wheel and text, and answers
 * the `Input` queries from them. `ReadFrame` keeps the last frame's keys beside the present ones,
 * and presses and releases are the difference between the two, so calling it twice in a frame
 * would lose the first call's. Events that can't be shown in the same frame wait in a queue for
 * the next. Axes and buttons are looked up by name in the game's settings on each call.
 */
#include "engine/input/input.h"

#include "engine/content/game_settings.h"
#include "engine/input/input_state.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

InputState& State() { return Use<InputState>(); }

size_t Bit(Key key) { return static_cast<size_t>(key); }

template <class Table>
const auto& Named(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::invalid_argument("game.json has no input named '" + std::string(name) + "'");
    return found->second;
}

const std::vector<Key>& ButtonKeys(std::string_view name) { return Named(GameSettings::Current().buttons, name); }

}  // namespace

void InputState::ReadFrame() {
    // Must come before any event is applied: `Apply` then finds no changes yet, so the first
    // waiting event is always accepted and the queue can't get stuck.
    heldBefore = held;
    pointerDelta = {};
    wheel = 0;
    typed.clear();

    if (auto* source = Outside<InputSource>()) source->Poll(_waiting);
    auto next = _waiting.begin();
    while (next != _waiting.end() && Apply(*next)) ++next;
    _waiting.erase(_waiting.begin(), next);
}

bool InputState::Apply(const InputEvent& event) {
    const auto changed = held ^ heldBefore;
    switch (event.kind) {
        case InputEvent::Kind::PointerMoved:
        case InputEvent::Kind::PointerPlaced:
            // The game sees a press or a release where it happened.
            if (changed[Bit(Key::MouseLeft)]) return false;
            // Only a travelled move counts as a drag; a finger landing elsewhere shifts the
            // pointer with no delta. The old position is needed here, before it is overwritten.
            if (event.kind == InputEvent::Kind::PointerMoved) pointerDelta += event.position - pointer;
            pointer = event.position;
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            // One change a frame for each key, or a quick tap would cancel itself out and never be
            // seen.
            if (changed[Bit(event.key)]) return false;
            held[Bit(event.key)] = event.kind == InputEvent::Kind::KeyDown && event.key != Key::None;
            break;
        case InputEvent::Kind::Text:
            typed += event.text;
            break;
        case InputEvent::Kind::Wheel:
            wheel += event.position.y;
            break;
        case InputEvent::Kind::FocusLost:
            // Waits if any key changed this frame, since clearing it now would hide that press.
            // Next frame the reset shows as a release of everything held.
            if (changed.any()) return false;
            held.reset();
            unfocused = true;
            break;
        case InputEvent::Kind::FocusGained:
            unfocused = false;
            break;
        case InputEvent::Kind::Hidden:
        case InputEvent::Kind::Shown:
            hidden = event.kind == InputEvent::Kind::Hidden;
            break;
        case InputEvent::Kind::Quit:
            Application::Current().Quit();
            break;
    }
    return true;
}

bool Input::IsHeld(Key key) { return State().held[Bit(key)]; }
bool Input::WasPressed(Key key) { return IsHeld(key) && !State().heldBefore[Bit(key)]; }
bool Input::WasReleased(Key key) { return !IsHeld(key) && State().heldBefore[Bit(key)]; }
bool Input::WasAnyKeyPressed() { return (State().held & ~State().heldBefore).any(); }
const std::string& Input::TypedText() { return State().typed; }
Vec2 Input::PointerPosition() { return State().pointer; }
Vec2 Input::PointerDelta() { return State().pointerDelta; }

float Input::Axis(std::string_view name) {
    const InputAxis& axis = Named(GameSettings::Current().axes, name);
    switch (axis.source) {
        case InputAxis::Source::PointerX:
            return PointerDelta().x * axis.scale;
        case InputAxis::Source::PointerY:
            return PointerDelta().y * axis.scale;
        case InputAxis::Source::Wheel:
            return State().wheel * axis.scale;
        case InputAxis::Source::Keys:
            break;
    }
    // Keys on both sides cancel out: 1 - 1 gives 0. With only a negative key held and a scale of
    // 2, the axis is -2.
    const int direction =
        int{std::ranges::any_of(axis.positive, IsHeld)} - int{std::ranges::any_of(axis.negative, IsHeld)};
    return static_cast<float>(direction) * axis.scale;
}

bool Input::IsButtonHeld(std::string_view name) { return std::ranges::any_of(ButtonKeys(name), IsHeld); }
// Each key counts by itself: a second key of the same button pressed while the first is held is
// another press.
bool Input::WasButtonPressed(std::string_view name) { return std::ranges::any_of(ButtonKeys(name), WasPressed); }
bool Input::WasButtonReleased(std::string_view name) { return std::ranges::any_of(ButtonKeys(name), WasReleased); }

CursorState& Cursor() { return State().cursor; }

}  // namespace engine
