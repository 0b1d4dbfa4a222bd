/*
 * Turns tagged UTF-8 into placed glyphs in a single pass. At each step Arrange takes either a tag
 * or one character from the front of the text; tags change the open colours and the bold depth,
 * which the letters after them pick up. A letter goes onto the current line first, and if it
 * passes the wrap width its whole word moves to the next line.
 */
#include "engine/ui/text_layout.h"

#include <bit>

#include "engine/ui/font.h"
#include "engine/ui/typeface.h"

namespace engine {
namespace {

constexpr float kTracking = 0.015f;  // Ems between letters, so that outlined ones stay apart.
constexpr char32_t kMalformed = '?';

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The text must not be empty. At least one byte is taken each time, so malformed input can't stall
// Arrange; a byte that cuts a sequence short is left to be read as the next character.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(first);
    text.remove_prefix(1);
    if (length == 0) return first;
    if (length == 1 || length > 4) return kMalformed;

    // The bytes c3 a9 have length 2: the first gives 3, and 3 << 6 | 0x29 is 0xe9, the letter é.
    char32_t character = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kMalformed;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const Font& font, float wrapWidth) {
    _letters.clear();
    _lineWidths.assign(1, 0);
    _openColors.clear();
    _openBolds = 0;

    float pen = 0;
    size_t wordStart = 0;
    float widthBeforeWord = 0;
    while (!text.empty()) {
        if (TakeTag(text)) continue;
        const char32_t character = TakeCharacter(text);
        Typeface* face = font.Face(_openBolds > 0);
        if (!face) continue;
        _capitalHeight = face->CapitalHeight();

        if (character == '\n') {
            _lineWidths.push_back(0);
            pen = widthBeforeWord = 0;
            continue;
        }
        Glyph& glyph = face->GlyphOf(character);
        if (character == ' ') {
            // Spaces leave the line's width alone, so those at its end don't count when it is
            // aligned.
            wordStart = _letters.size();
            widthBeforeWord = _lineWidths.back();
            pen += glyph.advance + kTracking;
            continue;
        }

        const auto color = _openColors.empty() ? std::nullopt : std::optional(_openColors.back());
        _letters.push_back({&glyph, pen, static_cast<int>(_lineWidths.size()) - 1, color});
        pen += glyph.advance;
        // With advances of 0.5, a space of 0.25 and a wrap width of 2, the d of "ab cd" ends at
        // 2.31. The first line goes back to 1.015, and c and d move left by 1.295 to 0 and 0.515.
        // A word that starts its line has no width before it and is never broken.
        if (wrapWidth > 0 && pen > wrapWidth && widthBeforeWord > 0) {
            _lineWidths.back() = std::exchange(widthBeforeWord, 0);
            _lineWidths.push_back(0);
            pen -= MoveToNextLine(wordStart);
        }
        // Taken before the tracking is added, so that a line ends at its last letter's advance.
        _lineWidths.back() = pen;
        pen += kTracking;
    }
}

Vec2 TextLayout::Size() const {
    // Three lines are 1 + 1.15 * 2 = 3.3 ems high. Arrange must have run before, since it puts in
    // the first line width.
    return {*std::ranges::max_element(_lineWidths), 1 + kLineHeight * (_lineWidths.size() - 1)};
}

bool TextLayout::TakeTag(std::string_view& text) {
    if (TakePrefix(text, "<b>")) {
        ++_openBolds;
    } else if (TakePrefix(text, "</b>")) {
        _openBolds = std::max(0, _openBolds - 1);
    } else if (TakePrefix(text, "</color>")) {
        if (!_openColors.empty()) _openColors.pop_back();
    } else {
        // A copy, so that a tag whose colour can't be read stays in the text and is laid out
        // letter by letter.
        std::string_view rest = text;
        if (!TakePrefix(rest, "<color=")) return false;
        const size_t end = rest.find('>');
        const std::optional<Color> color = end == rest.npos ? std::nullopt : Color::Parse(rest.substr(0, end));
        if (!color) return false;
        _openColors.push_back(*color);
        text = rest.substr(end + 1);
    }
    return true;
}

float TextLayout::MoveToNextLine(size_t first) {
    const float shift = _letters[first].x;
    for (size_t i = first; i < _letters.size(); ++i) {
        _letters[i].x -= shift;
        ++_letters[i].line;
    }
    return shift;
}

}  // namespace engine
