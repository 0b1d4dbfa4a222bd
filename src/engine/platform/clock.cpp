/*
 * Paces frames and measures the time between them, either against the real clocks or by only
 * adding up set numbers. Real intervals come from the steady clock, which a change of the system's
 * time doesn't disturb.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;

double SteadySeconds() { return Duration(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

double SystemClock::NextFrame(int targetFrameRate) {
    // Waking a little early leaves the last word to the display's own refresh.
    constexpr double kShareOfFrame = 0.98;
    if (_lastFrame < 0) {
        _lastFrame = SteadySeconds();
        return 0;
    }
    if (targetFrameRate > 0) {
        // At 60 frames a second this wakes about 16.3 ms after the last frame. Once that moment
        // has passed the duration is negative, and there is no wait.
        std::this_thread::sleep_for(Duration(_lastFrame + kShareOfFrame / targetFrameRate - SteadySeconds()));
    }
    const double now = SteadySeconds();
    return now - std::exchange(_lastFrame, now);
}

double SystemClock::UtcSeconds() const { return Duration(std::chrono::system_clock::now().time_since_epoch()).count(); }

double VirtualClock::NextFrame(int /*targetFrameRate*/) {
    // A stall lengthens one frame only, since reading it also clears it.
    const double elapsed = _frameTime + std::exchange(_stall, 0);
    _utc += elapsed;
    return elapsed;
}

}  // namespace engine
