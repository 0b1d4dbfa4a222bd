/*
 * Drives three small scene helpers from the engine's component callbacks: a gizmo sphere, a frame
 * rate readout and a key that flips a panel. They share no state; each works from the fields that
 * its Describe registers by name.
 */
#include "foundation/framework/demo_aids.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/render/gizmos.h"
#include "engine/scene/application.h"
#include "engine/ui/text.h"

namespace Vantor {
namespace {
constexpr float kSecondsAveraged = 0.5f;
}

void PivotDisplayer::Describe(engine::Type<PivotDisplayer>& type) {
    type.Field<&PivotDisplayer::m_Color>("m_Color")
        .Field<&PivotDisplayer::m_Radius>("m_Radius")
        .Field<&PivotDisplayer::m_AlwaysDraw>("m_AlwaysDraw");
}

// Destroys the whole object, not just this component, when the application shows no gizmos.
void PivotDisplayer::Start() {
    if (!engine::Application::Current().ShowsGizmos()) Object().Destroy();
}

void PivotDisplayer::DrawGizmos() {
    if (m_AlwaysDraw) engine::Gizmos::DrawSphere(Object().Position(), m_Radius, m_Color);
}

void FPSCounter::Describe(engine::Type<FPSCounter>& type) { type.Field<&FPSCounter::m_Text>("m_Text").Required(); }

void FPSCounter::Frame() {
    ++m_Frames;
    m_Seconds += engine::Time::RealDelta();
    if (m_Seconds < kSecondsAveraged) return;
    // At least half a second has passed here, so the divisor can't be zero: 30 frames in 0.5 s
    // show as 60.
    m_Text->SetText(fmt::format("{0} Avg FPS", engine::RoundToInt(static_cast<float>(m_Frames) / m_Seconds)));
    m_Frames = 0;
    m_Seconds = 0;
}

void InstructionsToggle::Describe(engine::Type<InstructionsToggle>& type) {
    type.Field<&InstructionsToggle::m_Panel>("m_Panel").Required().Field<&InstructionsToggle::m_ToggleKey>(
        "m_ToggleKey");
}

void InstructionsToggle::Frame() {
    if (engine::Input::WasPressed(m_ToggleKey)) m_Panel->SetActive(!m_Panel->IsActiveSelf());
}

}  // namespace Vantor
