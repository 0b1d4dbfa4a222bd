/*
 * Passes values kept on helper components to the behaviours and the state machine they serve, and
 * shuts chains down on request. The settings classes find a behaviour below them, push in their
 * own values, then let `SetupBase` add the delays. The other classes end behaviours or pick a
 * starting state.
 */
#include "level/ai/behaviour_setup.h"

#include "level/ai/state_machine.h"

using namespace engine;

void BehaviourSettings::Describe(Type<BehaviourSettings>& type) {
    type.Field<&BehaviourSettings::_setupBehaviourDelay>("_setupBehaviourDelay")
        .Field<&BehaviourSettings::_startDelay>("_startDelay")
        .Field<&BehaviourSettings::_finishDelay>("_finishDelay");
}

// With the flag off, the behaviour keeps its own delays, whatever the two ranges here hold.
void BehaviourSettings::SetupBase(Ref<Behaviour> behaviour) {
    if (_setupBehaviourDelay && behaviour) behaviour->SetupDelays(_startDelay, _finishDelay);
}

void FastFlipSettings::Describe(Type<FastFlipSettings>& type) {
    type.Base<BehaviourSettings>()
        .Field<&FastFlipSettings::_direction>("_direction")
        .Field<&FastFlipSettings::_distance>("_distance")
        .Field<&FastFlipSettings::_flipBehaviour>("_flipBehaviour")
        .Operation<&FastFlipSettings::Setup>("Setup");
}

void FastFlipSettings::Setup() {
    // Looked up again on each call, inactive objects included, so a behaviour whose object is
    // switched off is still set up.
    _flipBehaviour = Object().GetInChildren<FlipBehaviour>(Inactive::Include);
    if (!_flipBehaviour) return;
    _flipBehaviour->Setup(_direction, _distance);
    SetupBase(_flipBehaviour);
}

void FastMovementSettings::Describe(Type<FastMovementSettings>& type) {
    type.Base<BehaviourSettings>()
        .Field<&FastMovementSettings::_targets>("_targets")
        .Field<&FastMovementSettings::_offsets>("_offsets")
        .Field<&FastMovementSettings::_moveType>("_moveType")
        .Field<&FastMovementSettings::_movementBehaviour>("_movementBehaviour")
        .Operation<&FastMovementSettings::Charge>("Charge");
}

void FastMovementSettings::Charge() {
    _movementBehaviour = Object().GetInChildren<Behaviours::MovementBehaviour>(Inactive::Include);
    if (!_movementBehaviour) return;
    // The type is handed over even when both lists are empty. `MovementBehaviour::Start` turns the
    // lists into places once, so values that arrive after it do not change the route.
    _movementBehaviour->SetupType(_moveType);
    if (!_targets.empty()) _movementBehaviour->SetupPoints(_targets);
    if (!_offsets.empty()) _movementBehaviour->SetupOffsets(_offsets);
    SetupBase(_movementBehaviour);
}

void BehaviourManagement::Describe(Type<BehaviourManagement>& type) {
    type.Field<&BehaviourManagement::_behaviours>("_behaviours").Operation<&BehaviourManagement::Stop>("Stop");
}

void BehaviourManagement::Start() {
    if (_behaviours.empty()) _behaviours = Object().GetAll<Behaviour>();
}

void BehaviourManagement::Stop() {
    for (const Ref<Behaviour>& behaviour : _behaviours) {
        // Made finite first, so that deactivating it does not lead on to a next link. The delays
        // are dropped after that, and the object is switched off last.
        behaviour->SetupAsFinite();
        behaviour->Deactivate();
        behaviour->CancelDelays();
        behaviour->Object().SetActive(false);
    }
}

void BehaviourChanger::Behaviour::Describe(Type<Behaviour>& type) {
    type.Field<&Behaviour::name>("name").Field<&Behaviour::initialState>("initialState");
}

void BehaviourChanger::Describe(Type<BehaviourChanger>& type) {
    type.Field<&BehaviourChanger::_stateMachine>("_stateMachine")
        .Required()
        .Field<&BehaviourChanger::_behaviours>("_behaviours")
        .Field<&BehaviourChanger::_selected>("_selected")
        .Field<&BehaviourChanger::_custom>("_custom");
}

void BehaviourChanger::OnEdited() {
    for (int i = 0; i < std::ssize(_behaviours); ++i) {
        // With `_selected` 1 and three sets, sets 0 and 2 are hidden and set 1 is shown.
        if (const Ref<SceneObject> set = _behaviours[i].initialState->Object().Find("../..")) {
            set->SetActive(i == _selected);
        }
    }
}

void BehaviourChanger::Wake() {
    // `at` throws for an index outside the list; with `_custom` on, the index is not read.
    if (!_custom) _stateMachine->SetupInitialState(_behaviours.at(_selected).initialState);
}

void InitialBehaviour::Describe(Type<InitialBehaviour>& type) { type.Field<&InitialBehaviour::Behaviour>("Behaviour"); }
