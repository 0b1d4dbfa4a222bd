/*
 * Runs coroutines step by step, each kept in a list entry with its owner and the innermost routine
 * of its chain of awaits. Begin runs one at once up to its first wait; a co_await that suspends
 * reaches Suspend or Descend, which record the wait or the inner routine in the entry that
 * _current points to. ResumeDue counts the waits down and resumes those that are due. Ending an
 * entry just clears its owner, and DropEnded destroys its frame later, so a routine can stop
 * itself or others while the list is walked.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr float kTimeTolerance = 1e-4f;

/// Never destroyed, as a static object may hold a routine until the process ends.
std::pmr::memory_resource& Pool() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // A pool would hide the use of a frame that has ended.
#else
    static auto* pool = new std::pmr::unsynchronized_pool_resource;
    return *pool;
#endif
}

// The callback comes by value so that it lives in the coroutine's frame, as CallLater may have
// returned long before it is called.
Routine WaitThenCall(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return Pool().allocate(size); }
void Routine::promise_type::operator delete(void* frame, size_t size) { Pool().deallocate(frame, size); }

void Routine::await_suspend(std::coroutine_handle<>) const { Use<Scheduler>().Descend(_coroutine); }

void Routine::await_resume() const {
    // An inner routine's failure surfaces here, at its awaiter's co_await; the outermost one's
    // surfaces at the end of Resume.
    if (_coroutine.promise().failure) std::rethrow_exception(_coroutine.promise().failure);
}

void Wait::await_suspend(std::coroutine_handle<>) const { Use<Scheduler>().Suspend(*this); }

bool RoutineHandle::IsRunning() const { return Use<Scheduler>().IsRunning(_id); }
void RoutineHandle::Stop() const { Use<Scheduler>().Stop(_id); }

Scheduler::Scheduler() : _entries(&Pool()) {}

RoutineHandle Scheduler::Begin(Routine routine, Kind kind, const Tracked& owner, const SceneObject& object) {
    if (owner.IsEnding() || (kind == Kind::Routine && !object.IsActive())) return {};
    Entry& entry = _entries.emplace_back(Entry{++_lastId, kind, owner.Identity(), &object, std::move(routine)});
    // A list keeps `entry` in place even if the routine begins others here.
    Resume(entry);
    return RoutineHandle(entry.id);
}

RoutineHandle Scheduler::CallLater(float seconds, std::function<void()> callback, const Tracked& owner,
                                   const SceneObject& object) {
    return Begin(WaitThenCall(seconds, std::move(callback)), Kind::DelayedCall, owner, object);
}

bool Scheduler::IsRunning(uint64_t id) const {
    return std::ranges::any_of(_entries, [id](const auto& entry) { return entry.id == id && entry.owner.IsAlive(); });
}

void Scheduler::Stop(uint64_t id) {
    for (Entry& entry : _entries) {
        if (entry.id == id) entry.owner = {};
    }
}

void Scheduler::StopAll(const Tracked& owner, Kind kind) {
    for (Entry& entry : _entries) {
        if (entry.owner == owner.Identity() && entry.kind == kind) entry.owner = {};
    }
}

void Scheduler::StopRoutinesOfInactive() {
    for (Entry& entry : _entries) {
        if (entry.kind == Kind::Routine && entry.owner.Exists() && !entry.object->IsActive()) entry.owner = {};
    }
}

void Scheduler::DropEnded() {
    // They leave the list first: the destructors of a frame's variables may start or stop routines.
    std::pmr::list<Entry> ended(&Pool());
    for (auto next = _entries.begin(); next != _entries.end();) {
        if (const auto entry = next++; !entry->owner.IsAlive()) ended.splice(ended.end(), _entries, entry);
    }
}

void Scheduler::Suspend(Wait wait) {
    _current->waiting = true;
    _current->onRealTime = wait.base == TimeBase::Real && wait.seconds > 0;
    _current->wait = wait;
    // ResumeDue skips an entry in the frame its wait began, so even a wait of 0 seconds recorded
    // here lasts until a later frame.
    _current->waitFrame = Time::FrameCount();
}

void Scheduler::Descend(Routine::Coroutine inner) {
    // Resume finds `waiting` still false and goes straight on with `inner`, then returns to the
    // awaiter once that is done.
    inner.promise().awaiter = std::exchange(_current->innermost, inner);
}

void Scheduler::ResumeDue(bool onRealTime) {
    for (Entry& entry : _entries) {
        if (!entry.owner.IsAlive() || entry.onRealTime != onRealTime || entry.waitFrame == Time::FrameCount()) continue;
        entry.wait.seconds -= Time::Delta(entry.wait.base);
        if (entry.wait.seconds <= kTimeTolerance) Resume(entry);
    }
    DropEnded();
}

void Scheduler::Resume(Entry& entry) {
    Entry* const outer = std::exchange(_current, &entry);
    // Kept for Guarded, as entry.owner is cleared before that call, or already by the routine
    // itself.
    const Handle owner = entry.owner;
    entry.waiting = false;
    // Ends at a wait, or when the outermost routine is done. One that is stopped while it runs
    // still goes on to its next wait.
    while (!entry.waiting && entry.innermost) {
        const Routine::Coroutine innermost = entry.innermost;
        innermost.resume();
        if (innermost.done()) entry.innermost = innermost.promise().awaiter;
    }
    _current = outer;
    if (entry.innermost) return;
    entry.owner = {};
    Guarded(owner, [&] { entry.routine.await_resume(); });
}

}  // namespace engine
