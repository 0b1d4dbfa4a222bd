#pragma once
#include "engine/core/event.h"
#include "foundation/framework/owned_function.h"

namespace Vantor {

/// A value that tells its listeners when it changes.
template <class T>
class Value {
public:
    /// Given the previous and the new value, it returns the one to keep.
    using Filter = OwnedFunction<T(T, T)>;

    Value() = default;
    explicit Value(T initialValue) : m_CurrentValue(initialValue), m_PreviousValue(std::move(initialValue)) {}

    const T& Get() const { return m_CurrentValue; }
    const T& Val() const { return m_CurrentValue; }
    const T& GetPreviousValue() const { return m_PreviousValue; }
    const T& PrevVal() const { return m_PreviousValue; }

    /// An empty reference is nothing, not even another empty one.
    bool Is(const T& value) const {
        if constexpr (requires { m_CurrentValue.operator->(); }) {
            if (!m_CurrentValue) return false;
        }
        return m_CurrentValue == value;
    }

    void Set(T value) {
        SetAndDontUpdate(std::move(value));
        if (!(m_CurrentValue == m_PreviousValue)) Notify();
    }
    void SetAndForceUpdate(T value) {
        SetAndDontUpdate(std::move(value));
        Notify();
    }
    void SetAndDontUpdate(T value) {
        m_PreviousValue = std::exchange(m_CurrentValue, std::move(value));
        if (m_Filter) m_CurrentValue = m_Filter(m_PreviousValue, m_CurrentValue);
    }

    template <class Owner, class Listener>
    void AddChangeListener(Owner* owner, Listener listener) {
        m_Set.Add(owner, std::move(listener));
    }
    template <class Owner, class Method>
    void RemoveChangeListener(Owner* owner, Method method) {
        m_Set.Remove(owner, method);
    }
    template <class Owner, class Function>
    void SetFilter(Owner* owner, Function filter) {
        m_Filter = Filter(owner, std::move(filter));
    }

private:
    /// Sends a copy, so that every listener hears of this change even if one of them makes another.
    void Notify() { m_Set.Raise(T(m_CurrentValue)); }

    engine::Event<T> m_Set;
    Filter m_Filter;
    T m_CurrentValue{};
    T m_PreviousValue{};
};

}  // namespace Vantor
