/*
 * Alternates between presses and pauses of random length, one decision for each call of Act. Since
 * every choice comes from one seeded stream, the order and number of draws are part of what makes
 * a run repeatable.
 */
#include "playtest/monkey.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "meta/ui-kit/bounce_button.h"

using namespace engine;

namespace {
constexpr float kShareOfTaps = 0.6f;
constexpr float kShareAimedAtButtons = 0.7f;
constexpr int kLongestTap = 4;  // Frames.
constexpr int kLongestDrag = 120;
constexpr int kLongestPause = 20;
constexpr float kFastestDrift = 12;  // Pixels a frame.
}  // namespace

void Monkey::Act() {
    // A length of 3 covers two more calls and the third switches. Lengths of 0 and 1 both switch
    // in the very next call.
    if (--_framesLeft > 0) {
        // A tap has no drift, so it stays in place.
        if (_down) _input.MoveTo(_finger += _drift);
        return;
    }
    _down = !_down;
    if (!_down) {
        _framesLeft = _random.Range(0, kLongestPause);
        return _input.Release();
    }
    const bool tap = _random.Value() < kShareOfTaps;
    _framesLeft = _random.Range(0, tap ? kLongestTap : kLongestDrag);
    _drift = tap ? Vec2() : _random.InsideUnitCircle() * kFastestDrift;
    _input.Press(_finger = PlaceToPress());
}

Vec2 Monkey::PlaceToPress() {
    if (_random.Value() < kShareAimedAtButtons) {
        std::vector<Vec2> buttons;
        for (const auto& button : FindAllInScene<Usable::BounceButton::Scripts::BounceButton>()) {
            // Buttons without a point to tap are left out, and with none remaining the press goes
            // anywhere.
            if (const auto point = Interface::TapPoint(button->Object())) buttons.push_back(*point);
        }
        if (!buttons.empty()) return buttons[_random.Index(buttons.size())];
    }
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // so two draws in one call could swap x and y between compilers.
    const float x = _random.Value();
    return Vec2(x, _random.Value()) * Screen::kSize;
}
