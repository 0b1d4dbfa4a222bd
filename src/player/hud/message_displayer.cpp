/*
 * Shows short messages by cloning a template line for each and fading the clone out. PushMessage
 * sets up the text and its colour, then starts FadeAway, a routine of its own for each line, so
 * several messages can be on screen at different stages of fading. The clone's canvas group
 * carries the fade, and FadeAway destroys the clone at the end.
 */
#include "player/hud/message_displayer.h"

#include <cctype>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace Vantor {

void UI_MessageDisplayer::Describe(engine::Type<UI_MessageDisplayer>& type) {
    // The operation named PushMessage is bound to Push, which takes just the text, so calls by
    // that name get the base colour and a line height of 16.
    type.Field<&UI_MessageDisplayer::m_MessageTemplate>("m_MessageTemplate")
        .Required()
        .Field<&UI_MessageDisplayer::m_BaseMessageColor>("m_BaseMessageColor")
        .Field<&UI_MessageDisplayer::m_FadeDelay>("m_FadeDelay")
        .Field<&UI_MessageDisplayer::m_FadeSpeed>("m_FadeSpeed")
        .Operation<&UI_MessageDisplayer::Push>("PushMessage");
}

void UI_MessageDisplayer::PushMessage(std::string_view message, engine::Color color, int lineHeight) {
    if (color == engine::Color::Clear()) color = m_BaseMessageColor;

    engine::SceneObject& line = m_MessageTemplate->Clone(m_MessageTemplate->Parent());
    // Start switched the template off, so the copy has to be switched on.
    line.SetActive(true);
    const engine::Ref<engine::Text> text = line.GetInChildren<engine::Text>();
    const engine::Ref<engine::CanvasGroup> group = line.Get<engine::CanvasGroup>();
    if (!text || !group) return;

    text->SetText(UpperCase(message));
    // The group below carries the colour's alpha. Left in the text as well, it would count twice.
    text->SetColor(color.WithAlpha(1));
    if (const auto element = text->Object().Get<engine::LayoutElement>())
        element->preferredSize.y = static_cast<float>(lineHeight);
    group->SetAlpha(color.a);
    Run(FadeAway(group));
}

engine::Routine UI_MessageDisplayer::FadeAway(engine::Ref<engine::CanvasGroup> line) {
    co_await engine::Seconds(m_FadeDelay);
    // The fade starts from the alpha that the group was given: at the default speed of 0.3, alpha
    // 0.6 takes about 2 seconds after the delay.
    while (line->Alpha() > 0) {
        line->SetAlpha(line->Alpha() - m_FadeSpeed * engine::Time::Delta());
        co_await engine::NextFrame();
    }
    line->Object().Destroy();
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    bool inTag = false;
    for (char& letter : upper) {
        // Both brackets set the flag: '<' turns it on and '>' off, so "<b>hi" becomes "<b>HI".
        // After a '<' that is never closed, the rest stays as it was.
        if (letter == '<' || letter == '>') inTag = letter == '<';
        if (!inTag) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return upper;
}

}  // namespace Vantor
