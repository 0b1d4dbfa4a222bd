#pragma once
#include <SDL.h>

#include <memory>

#include "engine/core/geometry.h"
#include "engine/input/input.h"

namespace engine {

/// The largest portrait screen that fits in the middle of an area, in whole pixels.
Rect Letterbox(int width, int height);

/// A window's events as the game's input, and the game's wishes for its cursor.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window) : _window(window) {}

    void Poll(std::vector<InputEvent>& events);

private:
    void FollowCursor(const CursorState& wanted);
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* _window;
    Vec2 _pointer;
    CursorState _cursor;
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> _cursorImage{nullptr, SDL_FreeCursor};
};

}  // namespace engine
