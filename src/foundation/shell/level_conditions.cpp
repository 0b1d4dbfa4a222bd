/*
 * Answers whether the running level number stands in a chosen relation to a configured one, and
 * raises a success or a failure event accordingly. Both components share one comparison template,
 * which reads the number afresh on every call. LevelIndexCondition filters by moment before it
 * compares; LevelOrderCondition compares whenever Invoke is called.
 */
#include "foundation/shell/level_conditions.h"

#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_management.h"

namespace {

/// The two enumerations number their members differently, and differ in one name.
template <class Comparison>
bool RunningLevelIs(Comparison comparison, int number, Comparison notEqual) {
    // This is 1 when there is no LevelManagement instance, so conditions still give an answer in
    // such a scene.
    const int level = LevelManagement::RunningLevel();
    switch (comparison) {
        case Comparison::Equals:
            return level == number;
        case Comparison::Greater:
            return level > number;
        case Comparison::GreaterOrEquals:
            return level >= number;
        case Comparison::Less:
            return level < number;
        case Comparison::LessOrEquals:
            return level <= number;
        // The inequality member can't be a case label, because its name depends on the
        // enumeration; the caller passes it in. A value outside the enumeration matches nothing
        // and gives false. At level 5 against 5, GreaterOrEquals holds while Greater and the
        // inequality fail.
        default:
            return comparison == notEqual && level != number;
    }
}

}  // namespace

void LevelIndexCondition::Describe(engine::Type<LevelIndexCondition>& type) {
    type.Field<&LevelIndexCondition::_compareIndex>("_compareIndex")
        .Field<&LevelIndexCondition::_type>("_type")
        .Field<&LevelIndexCondition::_executionType>("_executionType")
        .Field<&LevelIndexCondition::onConditionSuccess>("onConditionSuccess")
        .Field<&LevelIndexCondition::onConditionFailed>("onConditionFailed")
        .Operation<&LevelIndexCondition::ManualStart>("ManualStart");
}

void LevelIndexCondition::OnEnabled() {
    // Subscribes whatever the configured moment is; EvaluateIf drops the call unless that moment
    // is OnLevelStart.
    EventManager::onLevelStarted.Add(this, [this] { EvaluateIf(ExecutionType::OnLevelStart); });
}

void LevelIndexCondition::OnDisabled() { EventManager::onLevelStarted.RemoveAll(*this); }

void LevelIndexCondition::EvaluateIf(ExecutionType moment) {
    // Each trigger names its own moment, so one component reacts to just one of the three and
    // raises neither event for the others.
    if (moment != _executionType) return;
    (RunningLevelIs(_type, _compareIndex, Condition::UnEquals) ? onConditionSuccess : onConditionFailed).Raise();
}

void LevelOrderCondition::Events::Describe(engine::Type<Events>& type) {
    type.Field<&Events::onSuccess>("onSuccess").Field<&Events::onFail>("onFail");
}

void LevelOrderCondition::Describe(engine::Type<LevelOrderCondition>& type) {
    type.Field<&LevelOrderCondition::_conditionIndex>("_conditionIndex")
        .Field<&LevelOrderCondition::_condition>("_condition")
        .Field<&LevelOrderCondition::_events>("_events")
        .Operation<&LevelOrderCondition::Invoke>("Invoke");
}

void LevelOrderCondition::Invoke() {
    (RunningLevelIs(_condition, _conditionIndex, ConditionType::NotEquals) ? _events.onSuccess : _events.onFail)
        .Raise();
}
