/*
 * Turns hex text into colours and back; `ToHex` writes no '#', which `Parse` insists on.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

    // One digit per channel in the short forms, so "#f80" gives 15/15, 8/15 and 0/15. Alpha stays
    // 1 when absent.
    const size_t digits = text.size() > 4 ? 2 : 1;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* start = text.data() + i * digits;
        unsigned level = 0;
        // Parsing stops at the first character that isn't a hex digit, so "#12g" is refused here.
        if (std::from_chars(start, start + digits, level, 16).ptr != start + digits) return {};
        channels[i] = static_cast<float>(level) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    const auto level = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", level(r), level(g), level(b), level(a));
}

}  // namespace engine
