/*
 * Lays out tagged text and paints it from the kept layout. Paint, DrawnRect and PreferredSize all
 * get that layout from Arranged, which rebuilds it when the text, the font or the wrapping width
 * has changed. Fit then shrinks it to the rectangle, so that Paint and DrawnRect agree on size and
 * place. The layout is in ems, and multiplying by a font size gives lengths in the rectangle's
 * units.
 */
#include "engine/ui/text.h"

#include "engine/ui/font.h"
#include "engine/ui/painter.h"

namespace engine {

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field<&Text::_text>("text")
        .Field<&Text::_font>("font")
        .Field<&Text::_fontSize>("size")
        .Field<&Text::_alignment>("align")
        .Field<&Text::_wrap>("wrap")
        .Field<&Text::_outline>("outline")
        .Field<&Text::_outlineColor>("outlineColor")
        .Field<&Text::_shadow>("shadow")
        .Operation<&Text::Show>("SetText")
        .Operation<&Text::SetNumber>("SetNumber");
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _layoutWidth.reset();
}

void Text::SetNumber(int number) { SetText(std::to_string(number)); }

void Text::SetFont(Ref<Font> font) {
    _font = font;
    _layoutWidth.reset();
}

void Text::SetOutline(float width, Color color) {
    _outline = width;
    _outlineColor = color;
}

Vec2 Text::PreferredSize(float width) { return _text.empty() ? Vec2() : Arranged(width).Size() * _fontSize; }

void Text::Paint(Painter& painter, const Rect& rect) {
    if (_text.empty() || _fontSize <= 0) return;
    const Vec2 room = rect.Size();
    const TextLayout& layout = Arranged(room.x);
    // Plain names, since the painting below captures them, which not every compiler allows of a structured binding.
    const std::pair<float, float> fit = Fit(layout, rect);
    const float size = fit.first, top = fit.second;
    const Vec2 fraction = FractionOf(_alignment);
    // Capitals are centred in their em, so that a centred label looks it.
    const float firstBaseline = top - size * (1 + layout.CapitalHeight()) / 2;
    const Color own = GetColor();
    const auto paintAll = [&](float drop, float swelling, auto colorOf) {
        for (const TextLayout::Letter& letter : layout.Letters()) {
            const float left = rect.min.x + (room.x - layout.LineWidths()[letter.line] * size) * fraction.x;
            const Vec2 pen(left + letter.x * size, firstBaseline - letter.line * TextLayout::kLineHeight * size - drop);
            const Color color = colorOf(letter);
            painter.DrawGlyph(*letter.glyph, pen, size, swelling, color.WithAlpha(color.a * own.a));
        }
    };

    const auto outlineColor = [&](const TextLayout::Letter&) { return _outlineColor; };
    // Shadows, outlines and faces are painted in separate passes over the whole text, so that no
    // letter's outline covers its neighbour's face. The drop shrinks with the text: a shadow of 4
    // at font size 48 falls by 2 when drawn at 24.
    if (_shadow != 0) paintAll(_shadow * size / _fontSize, _outline / _fontSize, outlineColor);
    if (_outline > 0) paintAll(0, _outline / _fontSize, outlineColor);
    // paintAll multiplies by the label's own alpha, so an untagged letter passes its colour with
    // alpha 1. Otherwise a label at 0.5 would be drawn at 0.25.
    paintAll(0, 0, [&](const TextLayout::Letter& letter) { return letter.color.value_or(own.WithAlpha(1)); });
}

Rect Text::DrawnRect(const Rect& rect) {
    if (_text.empty() || _fontSize <= 0) return {rect.Center(), rect.Center()};
    const TextLayout& layout = Arranged(rect.Size().x);
    const auto [size, top] = Fit(layout, rect);
    const Vec2 extent = layout.Size() * size;
    const float left = rect.min.x + (rect.Size().x - extent.x) * FractionOf(_alignment).x;
    const float rim = _outline * size / _fontSize;
    const float drop = std::max(_shadow, 0.0f) * size / _fontSize;
    return {{left - rim, top - extent.y - rim - drop}, {left + extent.x + rim, top + rim}};
}

std::pair<float, float> Text::Fit(const TextLayout& layout, const Rect& rect) const {
    const Vec2 room = rect.Size();
    const Vec2 extent = layout.Size();
    float size = _fontSize;
    // Text 10 ems wide at font size 48 needs 480, so in a room of 240 it is drawn at 24. Wrapped
    // lines keep the breaks they got at the full size.
    for (const int axis : {0, 1}) {
        if (room[axis] > 0 && extent[axis] * size > room[axis]) size = room[axis] / extent[axis];
    }
    // A y fraction of 1 puts the text against the top of the rectangle, and 0 puts its last line
    // against the bottom.
    return {size, rect.max.y - (room.y - extent.y * size) * (1 - FractionOf(_alignment).y)};
}

const TextLayout& Text::Arranged(float width) {
    // Without wrapping this is 0 whatever the width, so a resized label keeps its layout.
    const float ems = _wrap && _fontSize > 0 ? width / _fontSize : 0;
    if (_layoutWidth != ems) _layout.Arrange(_text, _font ? *_font : Font::Default(), ems);
    _layoutWidth = ems;
    return _layout;
}

}  // namespace engine
