#pragma once
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/framework/min_max_float.h"
#include "level/ai/ai_entity.h"
#include "level/ai/state_machine.h"
#include "level/enemies/body.h"

/// Fires when it is told to.
class PublicTransition : public StateTransition {
public:
    static void Describe(engine::Type<PublicTransition>& type);

    void Transit() override { StateTransition::Transit(); }

protected:
    void Entered() override {}
    void Exited() override {}
};

/// Wakes an enemy, a random time after it is told to.
class PeekTransition : public PublicTransition {
public:
    static void Describe(engine::Type<PeekTransition>& type);

    void Transit() override;

private:
    MinMaxFloat _delay;
};

/// The base of transitions that watch their entity.
class AIEntityStateTransition : public StateTransition, public IEntityHandler {
public:
    engine::Ref<AIEntity> Entity() const override { return _entity; }
    void SetEntity(engine::Ref<AIEntity> entity) override { _entity = entity; }

protected:
    void Entered() override {}
    void Exited() override {}

private:
    engine::Ref<AIEntity> _entity;
};

/// Fires when its entity's body dies.
class DieTransition : public AIEntityStateTransition {
public:
    static void Describe(engine::Type<DieTransition>& type);

    engine::Event<Body::Source> onDieSourceSent;

private:
    void Entered() override;
    void Exited() override;
    void OnDied(const Body::Source& source);
};

/// Fires when a state has completed its task.
class TaskTransition : public StateTransition {
public:
    static void Describe(engine::Type<TaskTransition>& type);

private:
    void Entered() override;
    void Exited() override;

    engine::Ref<TaskState> _taskState;
};

/// A task transition that draws where it leads.
class WeightDecisionTransition : public TaskTransition {
public:
    static void Describe(engine::Type<WeightDecisionTransition>& type);

    void OnEdited() override;
    /// The candidate with the lowest weight that is not below `draw`, which runs from 0 to 1.
    engine::Ref<State> Choose(float draw) const;

private:
    void Transit() override;

    std::vector<engine::Ref<State>> _additionalStates;
    std::vector<float> _weights;  ///< Thresholds: 1 for the next state, then one for each additional state.
    bool _withDelay = false;
    MinMaxFloat _delay;
};

/// Fires a fixed time after its state was entered.
class DelayedTransition : public StateTransition {
public:
    static void Describe(engine::Type<DelayedTransition>& type);

protected:
    void Entered() override;
    void Exited() override { _delayTween.Kill(); }

private:
    float _delay = 0;
    engine::Tween _delayTween;
};

/// A delayed transition whose clock content may stop and start.
class DelayTransition : public DelayedTransition {
public:
    static void Describe(engine::Type<DelayTransition>& type);

    void StartDelayTransition() { Entered(); }
    void StopDelayTransition() { Exited(); }
};
