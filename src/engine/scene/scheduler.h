#pragma once
#include <functional>
#include <list>
#include <memory_resource>

#include "engine/scene/routine.h"
#include "engine/scene/system.h"

namespace engine {

class SceneObject;

/// Runs routines, tasks and delayed calls.
class Scheduler : public System {
public:
    enum class Kind { Routine, Task, DelayedCall };

    Scheduler();

    /// Runs it up to its first wait. `object` is the one whose deactivation stops a `Kind::Routine`.
    RoutineHandle Begin(Routine routine, Kind kind, const Tracked& owner, const SceneObject& object);
    RoutineHandle CallLater(float seconds, std::function<void()> callback, const Tracked& owner,
                            const SceneObject& object);

    bool IsRunning(uint64_t id) const;
    void Stop(uint64_t id);
    void StopAll(const Tracked& owner, Kind kind);
    void StopRoutinesOfInactive();
    /// Destroys the frames of everything that has ended.
    void DropEnded();

    /// The first resumes waits on real time, the second all others.
    void ResumeRealWaits() { ResumeDue(true); }
    void ResumeOtherWaits() { ResumeDue(false); }

    /// For the routine that is running now.
    void Suspend(Wait wait);
    void Descend(Routine::Coroutine inner);

private:
    struct Entry {
        uint64_t id;
        Kind kind;
        Handle owner;  ///< Cleared when it ends.
        const SceneObject* object;
        Routine routine;
        Routine::Coroutine innermost = routine._coroutine;  ///< It, or one that it awaits; null at its end.
        bool waiting = false;
        bool onRealTime = false;
        Wait wait = {};
        int64_t waitFrame = 0;
    };

    void ResumeDue(bool onRealTime);
    void Resume(Entry& entry);

    std::pmr::list<Entry> _entries;  ///< In order of id. A running routine may start others.
    Entry* _current = nullptr;
    uint64_t _lastId = 0;
};

}  // namespace engine
