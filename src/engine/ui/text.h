#pragma once
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;

/// A label, with `<color=#rrggbb>` and `<b>` tags. Text that would overflow its rectangle is drawn
/// smaller; a side of length 0 sets no limit.
class Text final : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetNumber(int number);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetFont(Ref<Font> font);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    /// Whether long lines break between words.
    void SetWrap(bool wrap) { _wrap = wrap; }
    /// The width is in pixels, and at most a sixth of the font size.
    void SetOutline(float width, Color color);
    /// How far below the text a copy in the outline's colour is drawn.
    void SetShadow(float depth) { _shadow = depth; }

    /// The room that it takes at its full size, wrapped (if it wraps) to `width`.
    Vec2 PreferredSize(float width = 0);

    void Paint(Painter& painter, const Rect& rect) override;
    /// Around its letters, their outline and their shadow.
    Rect DrawnRect(const Rect& rect) override;

private:
    /// The size at which it is drawn in `rect`, and where its first line's top is.
    std::pair<float, float> Fit(const TextLayout& layout, const Rect& rect) const;
    void Show(const std::string& text) { SetText(text); }
    const TextLayout& Arranged(float width);

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 48;
    Alignment _alignment = Alignment::Center;
    bool _wrap = false;
    float _outline = 0;
    Color _outlineColor = {0.106f, 0.137f, 0.251f};
    float _shadow = 0;

    TextLayout _layout;
    std::optional<float> _layoutWidth;  ///< What `_layout` was wrapped to, in ems; nothing when it is stale.
};

}  // namespace engine
