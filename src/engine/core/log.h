#pragma once
#include <fmt/core.h>

#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Raised with every line of the log.
Event<std::string_view, LogType>& LogHook();
/// Raised with warnings and errors only.
Event<std::string_view, LogType>& ProblemHook();

/// Whether warnings and errors are also printed to the terminal; they are at first.
void SetLogPrinting(bool printing);

namespace detail {
void WriteLog(LogType type, fmt::string_view format, fmt::format_args args);
}

/// An ordinary line: not even formatted unless something listens to the hook.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteLog(LogType::Log, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteLog(LogType::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteLog(LogType::Error, format, fmt::make_format_args(args...));
}

/// Logs the exception being handled as one error that names `culprit`, if it still exists. It never
/// throws, even when there is no memory left to describe the exception.
void LogCurrentException(Handle culprit) noexcept;

/// Runs a callback of `owner`; an exception is logged and goes no further.
template <class Callback>
void Guarded(Handle owner, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        LogCurrentException(owner);
    }
}

}  // namespace engine
