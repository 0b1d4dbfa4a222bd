/*
 * Plays its list as one sequence in real time, where each delay counts from the entry before:
 * delays of 1 and 2 raise at 1 and 3.
 */
#include "foundation/framework/action_invoker.h"

#include "engine/tween/tween.h"

void ActionInvoker::ActionDelay::Describe(engine::Type<ActionDelay>& type) {
    type.Field<&ActionDelay::action>("action").Field<&ActionDelay::delay>("delay");
}

void ActionInvoker::Describe(engine::Type<ActionInvoker>& type) { type.Field<&ActionInvoker::_actions>("_actions"); }

void ActionInvoker::Start() {
    const engine::Sequence sequence(*this);
    sequence.SetTimeBase(engine::TimeBase::Real);
    for (const ActionDelay& entry : _actions) {
        // Refers to the entry inside _actions, so the list must not change while the sequence
        // runs.
        sequence.AppendInterval(entry.delay).AppendCallback([&entry] { entry.action.Raise(); });
    }
}
