#pragma once
#include "engine/core/event.h"
#include "engine/core/time.h"

namespace Vantor {

/// A broadcast with any number of arguments: `Message<>`, `Message<float>`.
template <class... Args>
class Message {
public:
    template <class Owner, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        m_Callbacks.Add(owner, std::move(listener));
    }
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        m_Callbacks.Remove(owner, method);
    }

    void Send(const Args&... args) {
        if (!m_Callbacks.HasListeners()) return;
        m_CallTime = engine::Time::Now();
        m_Callbacks.Raise(args...);
    }

    /// Game time of the last send that reached a listener.
    float LastCallTime() const { return m_CallTime; }

private:
    engine::Event<Args...> m_Callbacks;
    float m_CallTime = 0;
};

}  // namespace Vantor
