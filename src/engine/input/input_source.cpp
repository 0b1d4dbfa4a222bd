/*
 * Queues events made by calls and hands them over, in the order sent, at the next `Poll`, which
 * empties the queue.
 */
#include "engine/input/input_source.h"

namespace engine {

void ScriptedInput::Press(Vec2 position) {
    // Placed before the key goes down, because `InputState` won't move the pointer after a press
    // in the same frame.
    Send({.kind = InputEvent::Kind::PointerPlaced, .position = position});
    KeyDown(Key::MouseLeft);
}

void ScriptedInput::MoveTo(Vec2 position) { Send({.kind = InputEvent::Kind::PointerMoved, .position = position}); }
void ScriptedInput::KeyDown(Key key) { Send({.kind = InputEvent::Kind::KeyDown, .key = key}); }
void ScriptedInput::KeyUp(Key key) { Send({.kind = InputEvent::Kind::KeyUp, .key = key}); }

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), _queued.begin(), _queued.end());
    _queued.clear();
}

}  // namespace engine
