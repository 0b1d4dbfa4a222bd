/*
 * Decides when a state is left and where it leads. On entry a transition may start watching a
 * source, such as a body's death, a completed task or a clock, and on exit it stops. The trigger
 * ends in StateTransition::Transit, which raises the chosen next state to the listening state.
 * Some transitions wait first, and one draws its next state.
 */
#include "level/ai/transitions.h"

#include "engine/core/random.h"
#include "level/ai/enemy_delay.h"

using namespace engine;

namespace {
constexpr int kDecisionTraceLevel = 3;
}

void PublicTransition::Describe(Type<PublicTransition>& type) {
    type.Base<StateTransition>().Operation<&PublicTransition::Transit>("Transit");
}

void PeekTransition::Describe(Type<PeekTransition>& type) {
    type.Base<PublicTransition>().Field<&PeekTransition::_delay>("_delay");
}

void PeekTransition::Transit() {
    // The base is named because a plain Transit() would come back to this override and start delay
    // after delay.
    EnemyDelay(*this, _delay.Random(), [this] { PublicTransition::Transit(); });
}

void DieTransition::Describe(Type<DieTransition>& type) {
    type.Base<StateTransition>().Field<&DieTransition::onDieSourceSent>("onDieSourceSent");
}

// Needs SetEntity to have run, and the same body must be reached on exit for the listener to be
// removed.
void DieTransition::Entered() { Entity()->Body()->events.onDiedWithSource.Add(this, &DieTransition::OnDied); }

void DieTransition::Exited() { Entity()->Body()->events.onDiedWithSource.Remove(this, &DieTransition::OnDied); }

void DieTransition::OnDied(const Body::Source& source) {
    // The source goes out before the state changes, so listeners have it by the time the next
    // state is entered.
    onDieSourceSent.Raise(source);
    Transit();
}

void TaskTransition::Describe(Type<TaskTransition>& type) {
    type.Base<StateTransition>().Field<&TaskTransition::_taskState>("_taskState").Required();
}

// Transit is virtual, so this also reaches the override in WeightDecisionTransition.
void TaskTransition::Entered() { _taskState->OnTaskCompleted.Add(this, &TaskTransition::Transit); }

void TaskTransition::Exited() { _taskState->OnTaskCompleted.Remove(this, &TaskTransition::Transit); }

void WeightDecisionTransition::Describe(Type<WeightDecisionTransition>& type) {
    type.Base<TaskTransition>()
        .Field<&WeightDecisionTransition::_additionalStates>("_additionalStates")
        .Field<&WeightDecisionTransition::_weights>("_weights")
        .Field<&WeightDecisionTransition::_withDelay>("_withDelay")
        .Field<&WeightDecisionTransition::_delay>("_delay");
}

void WeightDecisionTransition::OnEdited() {
    // One slot more than the additional states, so front() exists even without any. Added slots
    // start at 0, which only a draw of exactly 0 can hit.
    _weights.resize(1 + _additionalStates.size());
    _weights.front() = 1;
}

Ref<State> WeightDecisionTransition::Choose(float draw) const {
    size_t chosen = 0;
    float lowest = 1;
    for (size_t i = 0; i < _weights.size(); ++i) {
        // With weights 1, 0.2 and 0.5, a draw of 0.1 gives the first additional state, 0.4 the
        // second and 0.8 the next state. Between equal weights the later one wins.
        if (draw > _weights[i] || _weights[i] > lowest) continue;
        lowest = _weights[i];
        chosen = i;
    }
    return chosen == 0 ? _nextState : _additionalStates[chosen - 1];
}

void WeightDecisionTransition::Transit() {
    Trace(kDecisionTraceLevel, "Transit");
    SetNextState(Choose(Random().Value()));
    if (_withDelay) {
        EnemyDelay(*this, _delay.Random(), [this] { TaskTransition::Transit(); });
    } else {
        TaskTransition::Transit();
    }
}

void DelayedTransition::Describe(Type<DelayedTransition>& type) {
    type.Base<StateTransition>().Field<&DelayedTransition::_delay>("_delay");
}

void DelayedTransition::Entered() {
    // StartDelayTransition can come here while a clock is running; the old one is dropped so that
    // only the new one fires.
    _delayTween.Kill();
    _delayTween = EnemyDelay(*this, _delay, [this] { Transit(); });
}

void DelayTransition::Describe(Type<DelayTransition>& type) {
    type.Base<DelayedTransition>()
        .Operation<&DelayTransition::StartDelayTransition>("StartDelayTransition")
        .Operation<&DelayTransition::StopDelayTransition>("StopDelayTransition");
}
