/*
 * Spreads one target over the parts of an enemy. A testing target is applied on waking and keeps
 * out the level's, which Start would otherwise take from the scene's TargetSetter.
 */
#include "level/ai/target.h"

#include "engine/scene/scenes.h"

using namespace engine;

void TargetSetter::Describe(Type<TargetSetter>& type) { type.Field<&TargetSetter::_target>("_target"); }

void TargetSetup::Describe(Type<TargetSetup>& type) {
    type.Field<&TargetSetup::_additionalTargetHandlers>("_additionalTargetHandlers")
        .Field<&TargetSetup::_isTesting>("_isTesting")
        .Field<&TargetSetup::_testingTarget>("_testingTarget")
        .Field<&TargetSetup::onTargetFind>("onTargetFind")
        .Operation<&TargetSetup::SetTarget>("SetTarget");
}

void TargetSetup::Wake() {
    if (_isTesting) SetTarget(_testingTarget);
}

void TargetSetup::SetTarget(Ref<SceneObject> target) {
    // Set even when the target is empty; from here on TakeLevelTarget leaves the choice alone.
    _hasTarget = true;
    for (const Ref<ITargetHandler>& handler : Object().GetAllInChildren<ITargetHandler>()) handler->SetTarget(target);
    for (const Ref<SceneObject>& object : _additionalTargetHandlers) {
        if (const Ref<ITargetHandler> handler = object->Get<ITargetHandler>()) handler->SetTarget(target);
    }
    // Raised last, so listeners find the handlers already set.
    onTargetFind.Raise(target);
}

void TargetSetup::TakeLevelTarget() {
    if (_isTesting || _hasTarget) return;
    // Without a setter in the scene _hasTarget stays false, and a later call looks again.
    if (const Ref<TargetSetter> setter = FindInScene<TargetSetter>()) SetTarget(setter->Target());
}
