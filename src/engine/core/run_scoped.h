#pragma once
#include <optional>
#include <type_traits>

namespace engine {

namespace detail {
extern unsigned currentRun;
}

/// A static variable that is back at its first value whenever an `Application` starts.
/// A static `Ref` or `Event` needs none: its target or its listeners end with the run anyway.
template <class T>
class RunScoped {
public:
    RunScoped() = default;
    explicit RunScoped(T initial) : _initial(std::move(initial)) {}

    T& operator*() {
        if (!_value || _run != detail::currentRun) Restart();
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    void Restart() {
        _run = detail::currentRun;
        _value.emplace();
        if constexpr (std::is_copy_assignable_v<T>) {
            if (_initial) *_value = *_initial;
        }
    }

    std::optional<T> _initial;
    std::optional<T> _value;
    unsigned _run = 0;
};

}  // namespace engine
