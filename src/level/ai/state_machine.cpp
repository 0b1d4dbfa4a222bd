/*
 * Runs an enemy's behaviour as states that hand over to one another through events. An entered
 * state listens to its transitions and enters them together with its sub-states. When a transition
 * fires, its next state travels through State::Report to StateMachine::ChangeState, which exits
 * the present state and enters the new one. Listeners are added on entry and removed on exit, and
 * the two must stay matched. Derived classes supply the Entered and Exited hooks that Enter and
 * Exit call.
 */
#include "level/ai/state_machine.h"

#include "level/ai/debugger.h"

using namespace engine;

namespace {

// Depth of a trace line; the weighted decision in transitions.cpp goes on with 3.
constexpr int kMachineLevel = 0;
constexpr int kStateLevel = 1;
constexpr int kTransitionLevel = 2;

void TraceLine(int level, Game::Debugger::Message message) {
    Game::Debugger::Level(level, message, StateMachine::StateMachineIgnoreLayer);
}

void TraceMissing(std::string_view header, std::string_view operation, std::string_view what) {
    Game::Debugger::Header(header, {"[Exception] {", operation, "}: ", what, " is <color=#f00>NULL</color>"});
}

}  // namespace

void StateMachine::EnterExitEvents::Describe(Type<EnterExitEvents>& type) {
    type.Field<&EnterExitEvents::entered>("entered").Field<&EnterExitEvents::exited>("exited");
}

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field<&StateMachine::_initialState>("_initialState")
        .Operation<&StateMachine::SetupInitialState>("SetupInitialState")
        .Operation<&StateMachine::ChangeState>("ChangeState");
}

void StateMachine::Start() {
    TraceLine(kMachineLevel, {"Initialize State"});
    EnterState(_initialState);
}

void StateMachine::ChangeState(Ref<State> next) {
    ExitState(_currentState);
    EnterState(next);
}

void StateMachine::EnterState(Ref<State> state) {
    if (!state) return TraceMissing("StateMachine", "EnterState", "state");
    TraceLine(kMachineLevel, {"Enter to [State]: ", state->Object().Name()});
    state->OnTransitionDone.Add(this, &StateMachine::ChangeState);
    state->Enter();
    // Listeners get the new state as the argument; CurrentState still returns the previous one
    // until they are done.
    OnStateChanged.Raise(state);
    _currentState = state;
}

void StateMachine::ExitState(Ref<State> state) {
    if (!state) return TraceMissing("StateMachine", "ExitState", "state");
    TraceLine(kMachineLevel, {"Exit from [State]: ", state->Object().Name()});
    // Stops listening first, so a transition that fires while this state is leaving can't start a
    // second change.
    state->OnTransitionDone.Remove(this, &StateMachine::ChangeState);
    state->Exit();
}

void StateTransition::Describe(Type<StateTransition>& type) {
    type.Field<&StateTransition::_nextState>("_nextState").Field<&StateTransition::_onState>("_onState");
}

void StateTransition::Enter() {
    // A repeated entry changes nothing: the choice made by SetNextState and the listeners added in
    // Entered stay as they are.
    if (_isEntered) return;
    _isEntered = true;
    // Drops a next state that was drawn during an earlier entry.
    _chosenState = _nextState;
    Trace(kTransitionLevel, "Entered");
    Entered();
    _onState.entered.Raise();
}

void StateTransition::Exit() {
    if (!_isEntered) return;
    _isEntered = false;
    Trace(kTransitionLevel, "Exited");
    Exited();
    _onState.exited.Raise();
}

void StateTransition::Trace(int level, std::string_view happening) const {
    TraceLine(level, {"[Transition]: ", Object().Name(), " > ", happening});
}

void SubState::Describe(Type<SubState>& type) { type.Field<&SubState::_onState>("_onState"); }

void SubState::Enter() {
    if (_isEntered) return;
    Entered();
    _onState.entered.Raise();
    // Set after the hook and the event, so IsEntered is still false while they run;
    // StateTransition sets its flag before them.
    _isEntered = true;
}

void SubState::Exit() {
    if (!_isEntered) return;
    Exited();
    _onState.exited.Raise();
    _isEntered = false;
}

void State::Describe(Type<State>& type) {
    type.Field<&State::_onState>("_onState")
        .Field<&State::_transitions>("_transitions")
        .Field<&State::_subStates>("_subStates");
}

void State::Enter() {
    TraceLine(kStateLevel, {"[State]: ", Object().Name(), " > Entered"});
    Entered();
    _onState.entered.Raise();
    for (const Ref<StateTransition>& transition : _transitions) {
        if (!transition) break;
        transition->OnTransitionDone.Add(this, &State::Report);
    }
    for (const Ref<StateTransition>& transition : _transitions) {
        transition ? transition->Enter() : TraceMissing("State", "Enter", "transition");
    }
    for (const Ref<SubState>& subState : _subStates) subState->Enter();
    _isEntered = true;
}

void State::Exit() {
    TraceLine(kStateLevel, {"[State]: ", Object().Name(), " > Exited"});
    Exited();
    _onState.exited.Raise();
    // Stops at the same empty entry as Enter did, so the removals match the additions.
    for (const Ref<StateTransition>& transition : _transitions) {
        if (!transition) break;
        transition->OnTransitionDone.Remove(this, &State::Report);
    }
    for (const Ref<StateTransition>& transition : _transitions) {
        transition ? transition->Exit() : TraceMissing("State", "Exit", "transition");
    }
    for (const Ref<SubState>& subState : _subStates) subState->Exit();
    _isEntered = false;
}

void TaskState::Describe(Type<TaskState>& type) {
    type.Base<State>()
        .Field<&TaskState::onTaskCompleted>("onTaskCompleted")
        .Operation<&TaskState::SendTaskCompletionCallback>("SendTaskCompletionCallback");
}

void TaskState::SendTaskCompletionCallback() {
    // Content's listeners come first, because OnTaskCompleted, which TaskTransition listens to,
    // can make the machine leave this state at once.
    onTaskCompleted.Raise();
    OnTaskCompleted.Raise();
}
