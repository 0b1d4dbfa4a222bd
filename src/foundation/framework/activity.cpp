/*
 * Switches a state on and off and tells listeners. The Try methods ask the approvers first, while
 * the Force methods skip them and do nothing if the state is already as wanted. Both end in
 * Become, the one place that changes the state.
 */
#include "foundation/framework/activity.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Vantor {
namespace {

bool HasAny(const std::vector<TryerDelegate>& tryers) {
    return std::ranges::any_of(tryers, [](const TryerDelegate& tryer) { return static_cast<bool>(tryer); });
}

bool AllApprove(const std::vector<TryerDelegate>& tryers) {
    // Empty tryers are passed over, so a list of nothing else would approve; callers check HasAny
    // first. The first refusal ends the search, and later tryers aren't called.
    return std::ranges::all_of(tryers, [](const TryerDelegate& tryer) { return !tryer || tryer(); });
}

}  // namespace

bool Activity::TryStart(bool bypassState) {
    if (m_Active && !bypassState) return false;
    if (!HasAny(m_StartTryers)) {
        engine::LogWarning(
            "[Activity] - You tried to start an activity which has no tryer "
            "(if no one checks if the activity can start, it won't start).");
        return false;
    }
    if (!AllApprove(m_StartTryers)) return false;
    Become(true);
    return true;
}

bool Activity::TryStop() {
    if (!m_Active || !HasAny(m_StopTryers) || !AllApprove(m_StopTryers)) return false;
    Become(false);
    return true;
}

void Activity::ForceStart() {
    if (!m_Active) Become(true);
}

void Activity::ForceStop() {
    if (m_Active) Become(false);
}

void Activity::Become(bool active) {
    // Set before the listeners run, so that they see the new state.
    m_Active = active;
    const engine::Event<>& listeners = active ? m_StartCallbacks : m_StopCallbacks;
    if (!listeners.HasListeners()) return;
    listeners.Raise();
    (active ? LastStartTime : LastEndTime) = engine::Time::Now();
}

}  // namespace Vantor
