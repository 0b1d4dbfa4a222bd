#pragma once
#include <bitset>

#include "engine/input/input.h"
#include "engine/scene/system.h"

namespace engine {

/// Turns the input source's events into the frame's state, which `Input` reads.
class InputState : public System {
public:
    void ReadFrame();

    std::bitset<kKeyCount> held;
    std::bitset<kKeyCount> heldBefore;
    Vec2 pointer;
    Vec2 pointerDelta;
    float wheel = 0;
    std::string typed;
    CursorState cursor;
    bool hidden = false;
    bool unfocused = false;

    /// Hidden or without focus, as a phone's game sent to the background.
    bool IsAway() const { return hidden || unfocused; }

private:
    /// False when the event would undo a change of this frame, and so must wait for the next.
    bool Apply(const InputEvent& event);

    std::vector<InputEvent> _waiting;
};

}  // namespace engine
