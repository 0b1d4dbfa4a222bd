/*
 * Runs a screen's transitions together or in turn. Open and Close both pass through Go, which
 * settles the starting state, raises the event for the beginning and picks Join or Append. Both
 * use Arrive to raise the event for the end once the transitions are done.
 */
#include "meta/ui-kit/navigation.h"

#include "meta/ui-kit/screen_transitions.h"

namespace Navigation_Flow::Scripts {

void Navigation::Describe(engine::Type<Navigation>& type) {
    type.Field<&Navigation::_transitionsIn>("_transitionsIn")
        .Field<&Navigation::_transitionsOut>("_transitionsOut")
        .Field<&Navigation::_navigationType>("_navigationType")
        .Field<&Navigation::_initialState>("_initialState")
        .Field<&Navigation::onOpened>("onOpened")
        .Field<&Navigation::onClosed>("onClosed")
        .Operation<&Navigation::Open>("Open")
        .Operation<&Navigation::Close>("Close");
}

void Navigation::Start() { ApplyInitialState(); }

void Navigation::Open() { Go(Way::In); }

void Navigation::Close() { Go(Way::Out); }

// Once only, so that starting doesn't undo an opening or closing that came first.
void Navigation::ApplyInitialState() {
    if (std::exchange(_initialStateApplied, true)) return;
    for (const auto& transition : _transitionsIn) {
        // Both states come from _transitionsIn alone; _transitionsOut has no say in them.
        if (_initialState == InitialState::Opened) {
            transition->DoTransitionInInstantly(*this);
        } else {
            transition->DoTransitionOutInstantly(*this);
        }
    }
}

void Navigation::Go(Way way) {
    ApplyInitialState();
    (way == Way::In ? OnOpen : OnClose).Raise();
    _navigationType == NavigationType::Join ? Join(way) : Append(way, 0);
}

void Navigation::Join(Way way) {
    float longest = 0;
    for (const auto& transition : TransitionsOf(way)) {
        way == Way::In ? transition->DoTransitionIn(*this, {}) : transition->DoTransitionOut(*this, {});
        longest =
            std::max(longest, way == Way::In ? transition->TransitionInDuration : transition->TransitionOutDuration);
    }
    // The transitions get no callback, so a timer stands in for them: with durations of 0.2 and
    // 0.5 it runs 0.5 seconds.
    engine::DelayedCall(*this, longest, [this, way] { Arrive(way); });
}

void Navigation::Append(Way way, size_t index) {
    if (index >= TransitionsOf(way).size()) return;
    // Each completion starts the next index, and the last calls Arrive: with three transitions, 0,
    // 1, 2, then onOpened or onClosed.
    const auto goOn = [this, way, index] {
        index + 1 == TransitionsOf(way).size() ? Arrive(way) : Append(way, index + 1);
    };
    const auto& transition = TransitionsOf(way)[index];
    way == Way::In ? transition->DoTransitionIn(*this, goOn) : transition->DoTransitionOut(*this, goOn);
}

}  // namespace Navigation_Flow::Scripts
