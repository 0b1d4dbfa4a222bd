#pragma once
#include <string>
#include <vector>

#include "level/ai/behaviours.h"

class State;
class StateMachine;

/// The base of components that gather the few numbers a level changes on a behaviour below them.
class BehaviourSettings : public engine::Component {
public:
    static void Describe(engine::Type<BehaviourSettings>& type);

    void SetupBase(engine::Ref<Behaviour> behaviour);

private:
    bool _setupBehaviourDelay = false;
    MinMaxFloat _startDelay;
    MinMaxFloat _finishDelay;
};

class FastFlipSettings : public BehaviourSettings {
public:
    static void Describe(engine::Type<FastFlipSettings>& type);

    void OnEdited() override { Setup(); }
    void Start() override { Setup(); }
    void Setup();

private:
    int _direction = 0;
    float _distance = 4;
    engine::Ref<FlipBehaviour> _flipBehaviour;  ///< The one below, whatever content says.
};

class FastMovementSettings : public BehaviourSettings {
public:
    static void Describe(engine::Type<FastMovementSettings>& type);

    void OnEdited() override { Charge(); }
    void Start() override { Charge(); }
    /// An empty list leaves the behaviour's own alone.
    void Charge();

private:
    std::vector<engine::Ref<engine::SceneObject>> _targets;
    std::vector<engine::Vec3> _offsets;
    Behaviours::MovementBehaviour::MoveType _moveType = Behaviours::MovementBehaviour::MoveType::Points;
    engine::Ref<Behaviours::MovementBehaviour> _movementBehaviour;  ///< The one below, whatever content says.
};

/// Ends a whole chain, as when its enemy dies.
class BehaviourManagement : public engine::Component {
public:
    static void Describe(engine::Type<BehaviourManagement>& type);

    void Start() override;
    void Stop();

private:
    std::vector<engine::Ref<Behaviour>> _behaviours;  ///< Those of its own object, unless given.
};

/// Chooses which of several prepared sets of states a machine starts in.
class BehaviourChanger : public engine::Component {
public:
    struct Behaviour {
        static void Describe(engine::Type<Behaviour>& type);

        std::string name;
        engine::Ref<State> initialState;  ///< Its object's grandparent holds the whole set.
    };

    static void Describe(engine::Type<BehaviourChanger>& type);

    void OnEdited() override;
    void Wake() override;

private:
    engine::Ref<StateMachine> _stateMachine;
    std::vector<Behaviour> _behaviours;
    int _selected = 0;
    bool _custom = false;  ///< Leaves the machine as it is.
};

/// Marks where a chain begins.
class InitialBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<InitialBehaviour>& type);

    engine::Ref<::Behaviour> Behaviour;
};
