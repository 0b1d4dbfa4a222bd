/*
 * Fills in two labels from code: a percentage that climbs one point at a time in a text and an
 * image together, and the level number, written once at start. The climb is a routine that
 * Calculate launches, and it takes its bounds from public fields.
 */
#include "level/feedback/level_labels.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/shell/level_management.h"

namespace {
constexpr float kSecondsPerPercent = 0.05f;
}

void PercentsAfterFinish::Describe(engine::Type<PercentsAfterFinish>& type) {
    type.Field<&PercentsAfterFinish::targetPercent>("targetPercent")
        .Range(0, 100)
        .Field<&PercentsAfterFinish::lastPercent>("lastPercent")
        .Range(0, 100)
        .Field<&PercentsAfterFinish::percentText>("percentText")
        .Required()
        .Field<&PercentsAfterFinish::FillImage>("FillImage")
        .Required()
        .Operation<&PercentsAfterFinish::Calculate>("Calculate");
}

// Both bounds are included: from 40 to 42 it shows 40%, 41% and 42%, with fills of 0.4, 0.41 and
// 0.42. When lastPercent is above targetPercent, nothing is drawn.
engine::Routine PercentsAfterFinish::CountUp() {
    for (int percent = lastPercent; percent <= targetPercent; ++percent) {
        percentText->SetText(fmt::format("{}%", percent));
        FillImage->SetFillAmount(static_cast<float>(percent) / 100);
        co_await engine::Seconds(kSecondsPerPercent);
    }
}

void LevelView::Describe(engine::Type<LevelView>& type) { type.Field<&LevelView::_text>("_text").Required(); }

void LevelView::Start() {
    if (const auto levels = LevelManagement::Instance())
        _text->SetText(fmt::format("level {}", levels->ConstantLevel()));
}
