/*
 * Takes whole points off an enemy's health and reports the result: onDamageTaken while it
 * survives, then the two death events, once. Wake fills the health.
 */
#include "level/enemies/body.h"

using namespace engine;

void Body::Events::Describe(Type<Events>& type) {
    type.Field<&Events::onDamageTaken>("onDamageTaken")
        .Field<&Events::onDied>("onDied")
        .Field<&Events::onDiedWithSource>("onDiedWithSource");
}

void Body::Describe(Type<Body>& type) {
    type.Field<&Body::_defaultHealth>("_defaultHealth")
        .Field<&Body::events>("events")
        .Operation<&Body::TakeFullDamage>("TakeFullDamage")
        .Operation<&Body::TakeOneDamage>("TakeOneDamage")
        .Operation<&Body::ChangeOverallHealth>("ChangeOverallHealth");
}

void Body::TakeDamage(int damage, const Source& source) {
    if (_isDied) return;
    _currentHealth -= damage;
    // With 3 health, a hit of 2 leaves 1 and ends here; a second one leaves -1 and kills.
    if (_currentHealth > 0) return events.onDamageTaken.Raise();

    // Set before the events, because WaveTrigger asks IsDied from inside onDied.
    _isDied = true;
    events.onDied.Raise();
    events.onDiedWithSource.Raise(source);
}

void Body::TakeFullDamage(Ref<SceneObject> source) { TakeDamage(_maximalHealth, {.position = source->Position()}); }

void Body::TakeOneDamage(Ref<SceneObject> source) { TakeDamage(1, {.position = source->Position()}); }
