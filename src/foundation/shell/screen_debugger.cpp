/*
 * Shows log lines on the screen through a pool of messages. Lines arrive by two routes: titled
 * ones from the static `Log` calls, and engine log lines through the hook that `OnEnabled` adds.
 * With `_onlyCustom` set the hook is left out and titled lines go straight to the pool; otherwise
 * they go to the engine log, and come back through `Echo` if their kind is selected.
 */
#include "foundation/shell/screen_debugger.h"

#include "engine/core/run_scoped.h"
#include "engine/ui/text.h"
#include "foundation/framework/enum_flags.h"
#include "foundation/framework/text_forms.h"

using engine::LogType;

namespace {

engine::RunScoped<bool> enabledDebug(false);

/// Empty for the kinds that are never shown.
std::string_view ColorOf(LogType type) {
    if (type == LogType::Error) return "#f00";
    if (type == LogType::Warning) return "#0ff";
    return type == LogType::Log ? "#fff" : "";
}

}  // namespace

void ScreenMessage::Describe(engine::Type<ScreenMessage>& type) {
    type.Field<&ScreenMessage::_text>("_text").Required().Field<&ScreenMessage::_disappearDelay>("_disappearDelay");
}

void ScreenMessage::Show(std::string_view message) {
    // Makes the text opaque again, whatever alpha an earlier use left on it.
    _text->SetAlpha(1);
    _text->SetText(message);
}

void ScreenDebugger::Describe(engine::Type<ScreenDebugger>& type) {
    type.Field<&ScreenDebugger::_screenMessage>("_screenMessage")
        .Required()
        .Field<&ScreenDebugger::_parent>("_parent")
        .Field<&ScreenDebugger::_logTypes>("_logTypes")
        .Hint("EnumFlags", {"LogType"})
        .Field<&ScreenDebugger::_onlyCustom>("_onlyCustom")
        .Operation<&ScreenDebugger::Clear>("Clear");
}

void ScreenDebugger::SetDebugEnabled(bool enabled) { *enabledDebug = enabled; }

void ScreenDebugger::Log(std::string_view title, std::string_view message) { LogTitled(title, message, "#ff7e29"); }

void ScreenDebugger::Log(std::string_view title, std::string_view message, engine::Color color) {
    LogTitled(title, message, Vantor::ColorUtils::ColorToHex(color));
}

void ScreenDebugger::LogTitled(std::string_view title, std::string_view message, std::string_view hexColor) {
    if (!*enabledDebug) return;
    // The first of the three angle brackets closes the colour tag and the other two are shown.
    // Only the title is coloured.
    const std::string line = fmt::format("<color={0}>>> {1}:</color> {2}", hexColor, title, message);
    // With no live console the line still reaches the engine log.
    if (Instance() && Instance()->_onlyCustom) {
        Instance()->Send(line);
    } else {
        engine::Log("{}", line);
    }
}

void ScreenDebugger::WakeAsInstance() {
    // `Send` and `Clear` work on this pool, so it must be filled before either is used.
    _pool = {_screenMessage, _parent};
    Object().KeepAcrossScenes();
}

void ScreenDebugger::OnEnabled() {
    // The choice is read only here, so a change to `_onlyCustom` adds or removes no hook until the
    // component is enabled again.
    if (!_onlyCustom) engine::LogHook().Add(this, &ScreenDebugger::Echo);
}

void ScreenDebugger::Echo(std::string_view message, LogType type) {
    const std::vector<LogType> selected = EnumFlagsAttribute::GetSelectedEnums<LogType>(_logTypes);
    // A kind without a colour is dropped even if its bit is set in `_logTypes`.
    if (_echoing || ColorOf(type).empty() || std::ranges::find(selected, type) == selected.end()) return;

    // Showing a line may log one of its own, which must not be shown in turn.
    _echoing = true;
    engine::Guarded(Identity(), [&] { Send(fmt::format("<color={}>{}</color>", ColorOf(type), message)); });
    _echoing = false;
}
