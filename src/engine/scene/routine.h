#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/time.h"

namespace engine {

/// Work spread over frames: a member coroutine with by-value parameters, started with
/// `Component::Run` or `RunTask`, or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Frames are pooled: once the game is warm, starting a routine allocates nothing.
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::exception_ptr failure;
        std::coroutine_handle<promise_type> awaiter;  ///< The routine that goes on when this one ends.
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a routine awaits. Every wait lasts until the next frame at least.
struct Wait {
    float seconds;
    TimeBase base;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}
};

inline Wait NextFrame() { return {0, TimeBase::Real}; }
inline Wait Seconds(float seconds) { return {seconds, TimeBase::Game}; }
inline Wait RealSeconds(float seconds) { return {seconds, TimeBase::Real}; }

/// Names a started routine, task or delayed call. The default one names none.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(uint64_t id) : _id(id) {}

    uint64_t _id = 0;
};

}  // namespace engine
