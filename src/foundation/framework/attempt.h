#pragma once
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "foundation/framework/owned_function.h"

namespace Vantor {

/// A request that its one approver may refuse; listeners hear only of those that succeed.
/// Without an approver an `Attempt<>` succeeds, and an attempt with arguments fails.
template <class... Args>
class Attempt {
public:
    using GenericTryerDelegate = OwnedFunction<bool(Args...)>;

    template <class Owner, class Function>
    void SetTryer(Owner* owner, Function tryer) {
        m_Tryer = GenericTryerDelegate(owner, std::move(tryer));
    }
    template <class Owner, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        m_Listeners.Add(owner, std::move(listener));
    }
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        m_Listeners.Remove(owner, method);
    }

    bool Try(Args... args) {
        const bool approved = m_Tryer ? m_Tryer(args...) : sizeof...(Args) == 0;
        if (approved && m_Listeners.HasListeners()) {
            m_Listeners.Raise(args...);
            m_LastExecutionTime = engine::Time::Now();
        }
        return approved;
    }

    /// Game time of the last success that reached a listener; it moves once they have all run.
    float LastExecutionTime() const { return m_LastExecutionTime; }

private:
    GenericTryerDelegate m_Tryer;
    engine::Event<Args...> m_Listeners;
    float m_LastExecutionTime = 0;
};

}  // namespace Vantor
