#include "engine/core/log.h"

namespace engine {
namespace {

bool printingProblems = true;
bool raisingHooks = false;  ///< A listener that logs, or throws, must not be called for its own line.

}  // namespace

Event<std::string_view, LogType>& LogHook() {
    static Event<std::string_view, LogType> hook;
    return hook;
}

Event<std::string_view, LogType>& ProblemHook() {
    static Event<std::string_view, LogType> hook;
    return hook;
}

void SetLogPrinting(bool printing) { printingProblems = printing; }

namespace {

void Publish(std::string_view line, LogType type) {
    const bool isProblem = type != LogType::Log;
    if (isProblem && printingProblems) {
        std::fprintf(stderr, "%s: %.*s\n", type == LogType::Warning ? "warning" : "error",
                     static_cast<int>(line.size()), line.data());
    }
    if (std::exchange(raisingHooks, true)) return;
    if (isProblem) ProblemHook().Raise(line, type);
    LogHook().Raise(line, type);
    raisingHooks = false;
}

}  // namespace

void detail::WriteLog(LogType type, fmt::string_view format, fmt::format_args args) {
    if (type == LogType::Log && !LogHook().HasListeners()) return;
    Publish(fmt::vformat(format, args), type);
}

void LogCurrentException(Handle culprit) noexcept {
    std::string_view what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    try {
        const std::string name = culprit.Exists() ? culprit.Target()->DebugName() : "(destroyed)";
        detail::WriteLog(LogType::Exception, "{}: {}", fmt::make_format_args(name, what));
    } catch (...) {
        // Most likely memory ran out, which is often what the exception was about: say so without the name.
        Publish(what, LogType::Exception);
    }
}

}  // namespace engine
