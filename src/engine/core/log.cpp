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

void detail::WriteLog(LogType type, fmt::string_view format, fmt::format_args args) {
    const bool isProblem = type != LogType::Log;
    if (!isProblem && !LogHook().HasListeners()) return;

    const std::string line = fmt::vformat(format, args);
    if (isProblem && printingProblems) {
        std::fprintf(stderr, "%s: %s\n", type == LogType::Warning ? "warning" : "error", line.c_str());
    }
    if (std::exchange(raisingHooks, true)) return;
    if (isProblem) ProblemHook().Raise(line, type);
    LogHook().Raise(line, type);
    raisingHooks = false;
}

void LogCurrentException(Handle culprit) {
    const std::string name = culprit.Exists() ? culprit.Target()->DebugName() : "(destroyed)";
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    detail::WriteLog(LogType::Exception, "{}: {}", fmt::make_format_args(name, what));
}

}  // namespace engine
