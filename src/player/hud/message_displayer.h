#pragma once
#include "foundation/framework/singleton.h"

namespace engine {
class CanvasGroup;
}

namespace Vantor {

/// The HUD's feed of short messages, each of which fades away after a while.
class UI_MessageDisplayer : public Singleton<UI_MessageDisplayer> {
public:
    static void Describe(engine::Type<UI_MessageDisplayer>& type);

    void Start() override { m_MessageTemplate->SetActive(false); }
    /// A clear `color` stands for the base colour. `lineHeight` is what the text asks of a layout.
    void PushMessage(std::string_view message, engine::Color color = engine::Color::Clear(), int lineHeight = 16);

private:
    void Push(const std::string& message) { PushMessage(message); }
    engine::Routine FadeAway(engine::Ref<engine::CanvasGroup> line);

    engine::Ref<engine::SceneObject> m_MessageTemplate;  ///< A canvas group, with a text on or below it.
    engine::Color m_BaseMessageColor = engine::Color::Yellow();
    float m_FadeDelay = 3;     ///< Seconds.
    float m_FadeSpeed = 0.3f;  ///< Alpha a second.
};

/// ASCII letters only; colour tags are left as they are.
std::string UpperCase(std::string_view text);

}  // namespace Vantor
