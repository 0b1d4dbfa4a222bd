/*
 * Reads and checks the content of animator controllers. Conditions are parsed from short texts
 * into a parameter, a test and a number, which `Holds` later applies to the parameter's current
 * value. States refer to one another by name, so `OnEdited` makes sure that each such name exists
 * within its own layer, and `Find` turns names into the indices that playback uses.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

using Test = AnimatorController::Condition::Test;

// The spaces belong to the signs, so they separate the parameter's name from the number and never
// end up in either.
constexpr std::pair<std::string_view, Test> kComparisons[] = {
    {" == ", Test::Equal}, {" != ", Test::Unequal}, {" < ", Test::Less}, {" > ", Test::Greater}};

void RequireState(const AnimatorController::Layer& layer, const std::string& name) {
    if (!layer.Find(name)) throw ContentError(fmt::format("there is no state \"{}\" in that layer", name));
}

void CheckBlend(const AnimatorController::State& state) {
    const bool complete =
        std::ranges::all_of(state.blend, [](const auto& point) { return static_cast<bool>(point.clip); });
    // Refuses blend points without parameters, parameters without blend points, more than two
    // parameters, and a clip beside a blend. The first test also refuses a blend point that has no
    // clip.
    if (!complete || state.blendBy.size() > 2 || state.blendBy.empty() != state.blend.empty() ||
        (state.clip && !state.blend.empty())) {
        throw ContentError(
            fmt::format("the state \"{}\" needs either a clip, or clips blended by one or two parameters", state.name));
    }
}

}  // namespace

// "Speed > 0.5" has its sign at index 5, so the number is read from index 8, the parameter becomes
// "Speed" and the test `Greater`. A text without a sign is tested against the operand's initial 0:
// "Armed" holds when the value isn't 0, "!Armed" when it is.
void AnimatorController::Condition::Read(const Reader& reader) {
    const auto written = reader.As<std::string>();
    const std::string_view text = written;
    for (const auto& [sign, meaning] : kComparisons) {
        const size_t place = text.find(sign);
        if (place == text.npos) continue;
        const auto [end, error] =
            std::from_chars(text.data() + place + sign.size(), text.data() + text.size(), operand);
        // Reading one past the last character is allowed, as `written` is a string that ends in a
        // zero. The check catches leftovers, as in "0.5s".
        if (error != std::errc() || *end != '\0') reader.Fail("expected a number after the comparison");
        parameter = text.substr(0, place);
        test = meaning;
        return;
    }
    // Without this, "Speed>0.5" or "Speed >= 1" would pass as the odd name of a parameter that
    // nobody sets.
    if (text.find_first_of("=<>") != text.npos) reader.Fail("a comparison is ==, !=, < or >, between spaces");
    const bool negated = text.starts_with('!');
    parameter = text.substr(negated ? 1 : 0);
    test = negated ? Test::Equal : Test::Unequal;
}

// Equality is exact, which suits triggers, bools and small integers kept as floats; a value that
// is computed in steps may miss its mark.
bool AnimatorController::Condition::Holds(float value) const {
    switch (test) {
        case Test::Equal:
            return value == operand;
        case Test::Unequal:
            return value != operand;
        case Test::Less:
            return value < operand;
        case Test::Greater:
            return value > operand;
    }
    return false;
}

void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.Field<&Transition::from>("from")
        .Field<&Transition::to>("to")
        .Field<&Transition::when>("when")
        .Field<&Transition::exitTime>("exitTime")
        .Field<&Transition::duration>("duration");
}

void AnimatorController::BlendPoint::Describe(Type<BlendPoint>& type) {
    type.Field<&BlendPoint::clip>("clip").Field<&BlendPoint::at>("at");
}

void AnimatorController::State::Describe(Type<State>& type) {
    type.Field<&State::name>("name")
        .Field<&State::clip>("clip")
        .Field<&State::blendBy>("blendBy")
        .Field<&State::blend>("blend")
        .Field<&State::speed>("speed")
        .Field<&State::speedParameter>("speedParameter")
        .Field<&State::next>("next")
        .Field<&State::fade>("fade");
}

void AnimatorController::Layer::Describe(Type<Layer>& type) {
    type.Field<&Layer::states>("states")
        .Field<&Layer::transitions>("transitions")
        .Field<&Layer::mask>("mask")
        .Field<&Layer::additive>("additive");
}

std::optional<size_t> AnimatorController::Layer::Find(std::string_view state) const {
    // If two states share a name, the first one listed is found.
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field<&AnimatorController::_layers>("layers")
        .Field<&AnimatorController::_overrides>("overrides")
        .Field<&AnimatorController::_stance>("stance")
        .Field<&AnimatorController::_start>("start");
}

// Stops at the first mistake. An empty `_start` or `next` is a valid way of leaving it out,
// whereas a transition must always name its target.
void AnimatorController::OnEdited() {
    if (_layers.empty()) throw ContentError("a controller needs a layer");
    if (!_start.empty()) RequireState(_layers[0], _start);
    for (const Layer& layer : _layers) {
        if (layer.states.empty()) throw ContentError("a layer needs a state");
        for (const State& state : layer.states) {
            CheckBlend(state);
            if (!state.next.empty()) RequireState(layer, state.next);
        }
        for (const Transition& transition : layer.transitions) {
            RequireState(layer, transition.to);
            for (const std::string& from : transition.from) RequireState(layer, from);
        }
    }
}

size_t AnimatorController::FirstState(size_t layer) const {
    // With the states "idle" and "run" and a start of "run", layer 0 begins at 1 and any other
    // layer at 0. A start left empty matches no named state and falls back to 0. `OnEdited`
    // guarantees the first layer that is read here.
    return layer == 0 ? _layers[0].Find(_start).value_or(0) : 0;
}

}  // namespace engine
