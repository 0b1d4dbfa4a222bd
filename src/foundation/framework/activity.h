#pragma once
#include <vector>

#include "engine/core/event.h"
#include "foundation/framework/owned_function.h"

namespace Vantor {

/// A state that is started and stopped, such as aiming or reloading. Approvers decide whether it
/// may; without one in that direction only the forced operations work.
class Activity {
public:
    /// Game time of the last start and stop that reached a listener; they move once all have run.
    float LastStartTime = 0;
    float LastEndTime = 0;

    bool Active() const { return m_Active; }

    /// With `bypassState`, one that is already active starts over.
    bool TryStart(bool bypassState = false);
    bool TryStop();
    void ForceStart();
    void ForceStop();

    template <class Owner, class Function>
    void SetStartTryer(Owner* owner, Function tryer) {
        m_StartTryers = {TryerDelegate(owner, std::move(tryer))};
    }
    template <class Owner, class Function>
    void SetStopTryer(Owner* owner, Function tryer) {
        m_StopTryers = {TryerDelegate(owner, std::move(tryer))};
    }
    template <class Owner, class Function>
    void AddStartTryer(Owner* owner, Function tryer) {
        m_StartTryers.emplace_back(owner, std::move(tryer));
    }
    template <class Owner, class Function>
    void AddStopTryer(Owner* owner, Function tryer) {
        m_StopTryers.emplace_back(owner, std::move(tryer));
    }

    template <class Owner, class Listener>
    void AddStartListener(Owner* owner, Listener listener) {
        m_StartCallbacks.Add(owner, std::move(listener));
    }
    template <class Owner, class Listener>
    void AddStopListener(Owner* owner, Listener listener) {
        m_StopCallbacks.Add(owner, std::move(listener));
    }
    template <class Owner, class Method>
    void RemoveStartListener(Owner* owner, Method method) {
        m_StartCallbacks.Remove(owner, method);
    }
    template <class Owner, class Method>
    void RemoveStopListener(Owner* owner, Method method) {
        m_StopCallbacks.Remove(owner, method);
    }

private:
    void Become(bool active);

    std::vector<TryerDelegate> m_StartTryers;
    std::vector<TryerDelegate> m_StopTryers;
    engine::Event<> m_StartCallbacks;
    engine::Event<> m_StopCallbacks;
    bool m_Active = false;
};

}  // namespace Vantor
