/*
 * Keeps one run-scoped stopwatch behind static calls, so whoever starts, finishes or reads it
 * needs no object. Finish stores its values and then raises the event on which the view writes the
 * duration into its text.
 */
#include "foundation/shell/activation_timer.h"

#include <fmt/core.h>

#include "engine/core/run_scoped.h"
#include "engine/ui/text.h"

namespace {

struct Stopwatch {
    double startTime = 0;
    double finishTime = 0;
    float error = 0;
};
engine::RunScoped<Stopwatch> stopwatch;

}  // namespace

void ActivationTimer::Start() { stopwatch->startTime = engine::Time::UtcSeconds(); }

void ActivationTimer::Finish(float error) {
    stopwatch->error = error;
    stopwatch->finishTime = engine::Time::UtcSeconds();
    // Raised last, because the view's listener reads TotalDuration at once.
    OnFinished.Raise();
}

float ActivationTimer::TotalDuration() {
    // Start 10, finish 13.4567 and error 0.5 leave 2.9567, which is cut, not rounded, to 2.956.
    const double seconds = stopwatch->finishTime - stopwatch->startTime - stopwatch->error;
    return static_cast<float>(engine::TruncateToInt(seconds * 1000)) / 1000;
}

void ActivationTimerView::Describe(engine::Type<ActivationTimerView>& type) {
    type.Field<&ActivationTimerView::_timerText>("_timerText").Required();
}

void ActivationTimerView::Start() {
    ActivationTimer::OnFinished.Add(
        this, [this] { _timerText->SetText(fmt::format("{0}s", ActivationTimer::TotalDuration())); });
}
