#include "foundation/framework/text_forms.h"

#include <cctype>
#include <stdexcept>

namespace Vantor {
namespace {
constexpr size_t kRgbDigits = 6;
}

std::string ColorUtils::ColorToHex(engine::Color color) { return "#" + color.ToHex().substr(0, kRgbDigits); }

engine::Color ColorUtils::HexToColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    const auto color = engine::Color::Parse("#" + std::string(hex.substr(0, kRgbDigits)));
    if (!color || hex.size() < kRgbDigits) throw std::invalid_argument("not a colour: " + std::string(hex));
    return *color;
}

std::string Extensions::DoNiceNameFormat(std::string_view text) {
    if (text.starts_with("m_")) text.remove_prefix(1);
    if (text.starts_with('_')) text.remove_prefix(1);

    std::string label;
    unsigned char previous = 0;
    for (const unsigned char letter : text) {
        const bool beginsWord = std::isupper(letter) || (std::isdigit(letter) && !std::isdigit(previous));
        if (beginsWord && !label.empty()) label += ' ';
        label += static_cast<char>(letter);
        previous = letter;
    }
    return label;
}

}  // namespace Vantor
