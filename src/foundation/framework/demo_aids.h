#pragma once
#include "engine/input/input_source.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Vantor {

/// Marks a point for whoever lays out a scene. It only stays in a run that shows gizmos.
class PivotDisplayer : public engine::Component {
public:
    static void Describe(engine::Type<PivotDisplayer>& type);

    void Start() override;
    void DrawGizmos() override;

private:
    engine::Color m_Color = engine::Color::Red();
    float m_Radius = 0.06f;
    bool m_AlwaysDraw = true;
};

/// Shows the frame rate, averaged over half a second.
class FPSCounter : public engine::Component {
public:
    static void Describe(engine::Type<FPSCounter>& type);

    void Frame() override;

private:
    engine::Ref<engine::Text> m_Text;
    int m_Frames = 0;
    float m_Seconds = 0;
};

/// Shows and hides a panel of instructions at the press of a key.
class InstructionsToggle : public engine::Component {
public:
    static void Describe(engine::Type<InstructionsToggle>& type);

    void Frame() override;

private:
    engine::Ref<engine::SceneObject> m_Panel;
    engine::Key m_ToggleKey = engine::Key::H;
};

}  // namespace Vantor
