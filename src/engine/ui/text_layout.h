#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {

class Font;
struct Glyph;

/// Tagged UTF-8 text, broken into lines of glyphs. Lengths are in ems.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.15f;

    struct Letter {
        Glyph* glyph;
        float x;  ///< From the start of its line.
        int line;
        std::optional<Color> color;  ///< From a tag.
    };

    /// Lines break at newlines and, unless `wrapWidth` is 0, between words. An unknown tag is plain text.
    void Arrange(std::string_view text, const Font& font, float wrapWidth);

    const std::vector<Letter>& Letters() const { return _letters; }
    const std::vector<float>& LineWidths() const { return _lineWidths; }
    Vec2 Size() const;
    float CapitalHeight() const { return _capitalHeight; }

private:
    bool TakeTag(std::string_view& text);
    /// Moves the letters from `first` on, and returns how far to the left they went.
    float MoveToNextLine(size_t first);

    std::vector<Letter> _letters;
    std::vector<float> _lineWidths;
    float _capitalHeight = 0;
    std::vector<Color> _openColors;
    int _openBolds = 0;
};

}  // namespace engine
