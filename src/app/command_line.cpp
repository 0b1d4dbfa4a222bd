/*
 * Reads the argument list once, in the constructor, into a map from option name to text, and turns
 * that text into a number or a size only when a caller asks. An unknown name or a missing value is
 * therefore reported at construction, but a malformed number only at the call that reads it. A
 * flag is stored with an empty text, so the lookups ask whether the name is present.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" stops at the p and is refused, and so is "+5", since
    // `from_chars` takes no plus sign.
    if (error != std::errc() || end != text.data() + text.size() || number < low || number > high) return {};
    return number;
}

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments, const std::set<std::string>& options,
                         const std::set<std::string>& flags) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (flags.contains(name)) {
            _given[name] = "";
        } else if (!options.contains(name)) {
            // The increment steps over the value, so the loop resumes at the next name. When an
            // option is repeated, the last value stays.
            throw UsageError(fmt::format("unknown option '{}' (try --help)", name));
        } else if (++i < arguments.size() && !arguments[i].empty()) {
            _given[name] = arguments[i];
        } else {
            throw UsageError(fmt::format("{} needs a value", name));
        }
    }
}

std::string CommandLine::Text(const std::string& name, const std::string& fallback) const {
    return Has(name) ? _given.at(name) : fallback;
}

int CommandLine::Number(const std::string& name, int fallback, int low, int high) const {
    if (!Has(name)) return fallback;
    if (const auto number = ParseNumber(Text(name), low, high)) return *number;
    throw UsageError(fmt::format("{} needs a whole number from {} to {}", name, low, high));
}

std::pair<int, int> CommandLine::Size(const std::string& name, std::pair<int, int> fallback) const {
    if (!Has(name)) return fallback;
    const std::string text = Text(name);
    if (const size_t cross = text.find('x'); cross != std::string::npos) {
        // "540x960" splits at its first x into 540 and 960. In "540x960x2" the second part is
        // "960x2", which fails as a number.
        const auto width = ParseNumber(text.substr(0, cross), kSmallestSide, kLargestSide);
        const auto height = ParseNumber(text.substr(cross + 1), kSmallestSide, kLargestSide);
        if (width && height) return {*width, *height};
    }
    throw UsageError(
        fmt::format("{} needs a size such as 540x960, each side from {} to {}", name, kSmallestSide, kLargestSide));
}
