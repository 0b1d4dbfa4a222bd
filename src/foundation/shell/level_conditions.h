/*
 * Declares two components that choose between a success and a failure event by the running level
 * number. One evaluates at a configured moment, the other on request.
 */
#pragma once
#include "engine/scene/component.h"

/// Compares the running level number with a number of its own, at a chosen moment.
class LevelIndexCondition : public engine::Component {
public:
    // The order differs from ConditionType below: GreaterOrEquals is 1 here and 2 there. Convert
    // between them by name, not by number.
    enum class Condition { Equals, GreaterOrEquals, Greater, LessOrEquals, Less, UnEquals };
    enum class ExecutionType { OnStart, OnLevelStart, Manual };

    static void Describe(engine::Type<LevelIndexCondition>& type);

    engine::Event<> onConditionSuccess;
    engine::Event<> onConditionFailed;

    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override { EvaluateIf(ExecutionType::OnStart); }
    // Has no effect unless the execution type is Manual.
    void ManualStart() { EvaluateIf(ExecutionType::Manual); }

private:
    void EvaluateIf(ExecutionType moment);

    int _compareIndex = 0;
    Condition _type = Condition::Equals;
    ExecutionType _executionType = ExecutionType::OnStart;
};

/// The same comparison, whenever it is asked for.
class LevelOrderCondition : public engine::Component {
public:
    enum class ConditionType { Equals, Greater, GreaterOrEquals, Less, LessOrEquals, NotEquals };

    // Nested, so that content sees both outcomes as one field with its own description.
    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Event<> onSuccess;
        engine::Event<> onFail;
    };

    static void Describe(engine::Type<LevelOrderCondition>& type);

    void Invoke();

private:
    int _conditionIndex = 0;
    ConditionType _condition = ConditionType::Equals;
    Events _events;
};
