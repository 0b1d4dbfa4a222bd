#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class State;

/// Keeps one state entered. Nothing is polled: it moves on when one of that state's transitions fires.
class StateMachine : public engine::Component {
public:
    struct EnterExitEvents {
        static void Describe(engine::Type<EnterExitEvents>& type);

        engine::Event<> entered;
        engine::Event<> exited;
    };

    static constexpr std::string_view StateMachineIgnoreLayer = "state_machine";

    static void Describe(engine::Type<StateMachine>& type);

    void Start() override;

    /// Only of use before the machine starts.
    void SetupInitialState(engine::Ref<State> state) { _initialState = state; }
    void ChangeState(engine::Ref<State> next);
    engine::Ref<State> CurrentState() const { return _currentState; }

    engine::Event<engine::Ref<State>> OnStateChanged;

private:
    void EnterState(engine::Ref<State> state);
    void ExitState(engine::Ref<State> state);

    engine::Ref<State> _initialState;
    engine::Ref<State> _currentState;
};

/// A way out of a state. Several states of one machine may share it.
class StateTransition : public engine::Component {
public:
    static void Describe(engine::Type<StateTransition>& type);

    void Enter();
    void Exit();
    bool IsEntered() const { return _isEntered; }
    engine::Ref<State> NextState() const { return _chosenState; }

    /// Nobody listens while its state isn't entered.
    engine::Event<engine::Ref<State>> OnTransitionDone;

protected:
    virtual void Entered() = 0;
    virtual void Exited() = 0;
    virtual void Transit() { OnTransitionDone.Raise(NextState()); }
    /// Holds until the next entry.
    void SetNextState(engine::Ref<State> state) { _chosenState = state; }
    void Trace(int level, std::string_view happening) const;

    engine::Ref<State> _nextState;

private:
    StateMachine::EnterExitEvents _onState;
    engine::Ref<State> _chosenState;
    bool _isEntered = false;
};

/// A piece of behaviour that is entered and exited with its state.
class SubState : public engine::Component {
public:
    static void Describe(engine::Type<SubState>& type);

    void Enter();
    void Exit();
    bool IsEntered() const { return _isEntered; }

protected:
    virtual void Entered() {}
    virtual void Exited() {}

private:
    StateMachine::EnterExitEvents _onState;
    bool _isEntered = false;
};

/// One thing an enemy can be doing.
class State : public engine::Component {
public:
    static void Describe(engine::Type<State>& type);

    void Enter();
    void Exit();
    bool IsEntered() const { return _isEntered; }

    /// With the next state of the transition that fired.
    engine::Event<engine::Ref<State>> OnTransitionDone;

protected:
    /// Runs before the transitions are entered, so they miss whatever it completes at once.
    virtual void Entered() {}
    virtual void Exited() {}

private:
    void Report(engine::Ref<State> next) { OnTransitionDone.Raise(next); }

    StateMachine::EnterExitEvents _onState;
    std::vector<engine::Ref<StateTransition>> _transitions;  ///< Those after an empty entry are not heard.
    std::vector<engine::Ref<SubState>> _subStates;
    bool _isEntered = false;
};

/// A state whose work comes to an end.
class TaskState : public State {
public:
    static void Describe(engine::Type<TaskState>& type);

    virtual void SendTaskCompletionCallback();

    engine::Event<> onTaskCompleted;
    engine::Event<> OnTaskCompleted;
};
