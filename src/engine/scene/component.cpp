/*
 * Hands a component's requests to the run's world and scheduler, naming the component and its
 * object so that the work is tied to them.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

std::string Component::DebugName() const { return _object->Path() + " (" + _type->Name() + ")"; }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing. Before waking, only the flag is kept.
    if (std::exchange(_enabled, enabled) != enabled && _woken) Use<World>().Refresh(*this);
}

void Component::RemoveFromObject() { Use<World>().QueueDestruction(*this); }

RoutineHandle Component::Run(Routine routine) {
    return Use<Scheduler>().Begin(std::move(routine), Scheduler::Kind::Routine, *this, *_object);
}

RoutineHandle Component::RunTask(Routine routine) {
    return Use<Scheduler>().Begin(std::move(routine), Scheduler::Kind::Task, *this, *_object);
}

// Tasks and delayed calls go on, being of other kinds.
void Component::StopRoutines() { Use<Scheduler>().StopAll(*this, Scheduler::Kind::Routine); }

RoutineHandle Component::CallLater(float seconds, std::function<void()> callback) {
    return Use<Scheduler>().CallLater(seconds, std::move(callback), *this, *_object);
}

void Component::CancelDelayedCalls() { Use<Scheduler>().StopAll(*this, Scheduler::Kind::DelayedCall); }

}  // namespace engine
