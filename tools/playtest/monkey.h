#pragma once
#include "engine/core/random.h"
#include "engine/input/input_source.h"

/// Presses, drags and lifts at random, with a liking for buttons.
class Monkey {
public:
    Monkey(engine::ScriptedInput& input, uint64_t seed) : _input(input), _random(seed) {}

    /// Gives the input for the next frame.
    void Act();

private:
    engine::Vec2 PlaceToPress();

    engine::ScriptedInput& _input;
    engine::RandomStream _random;
    bool _down = false;
    int _framesLeft = 0;  ///< Of the present press or pause.
    engine::Vec2 _finger;
    engine::Vec2 _drift;
};
