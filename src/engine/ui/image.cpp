/*
 * Draws a sprite or a plain rectangle, optionally cut to a fill amount. Paint settles the area and
 * sets the masks for the fill, then PaintSprite draws into that area, either in one piece or as a
 * grid of nine cells that keeps the border from stretching.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

// The smaller of the two ratios makes the shape fit both ways. A shape of 100 by 50 in a room of
// 200 by 200 is scaled by min(2, 4) = 2 and comes out 200 by 100, centred.
Rect Fitted(Vec2 shape, const Rect& room) {
    const Vec2 size = shape * std::min(room.Size().x / shape.x, room.Size().y / shape.y);
    return {room.Center() - size / 2, room.Center() + size / 2};
}

/// The part of `rect` that a straight fill shows.
Painter::HalfPlane StraightFill(Image::Fill fill, float amount, const Rect& rect) {
    // Each half plane is a point on the cut and a direction towards the side that is kept. At 0.25
    // of a rectangle from 0 to 100, the cut is at 25 when growing from the left, and at 75 when
    // filling from the right.
    const Vec2 growing = Lerp(rect.min, rect.max, amount);
    const Vec2 shrinking = Lerp(rect.max, rect.min, amount);
    switch (fill) {
        case Image::Fill::FromRight:
            return {shrinking, {1, 0}};
        case Image::Fill::FromBottom:
            return {growing, {0, -1}};
        case Image::Fill::FromTop:
            return {shrinking, {0, 1}};
        default:
            return {growing, {-1, 0}};
    }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field<&Image::_sprite>("sprite")
        .Field<&Image::_sliced>("sliced")
        .Field<&Image::_borderScale>("borderScale")
        .Field<&Image::_preserveAspect>("preserveAspect")
        .Field<&Image::_fill>("fill")
        .Field<&Image::_fillAmount>("fillAmount")
        .Range(0, 1)
        .Operation<&Image::SetSprite>("SetSprite")
        .Operation<&Image::SetFillAmount>("SetFillAmount");
}

void Image::Paint(Painter& painter, const Rect& rect) {
    if (_fillAmount == 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const Rect area = _sprite && _preserveAspect ? Fitted(_sprite->Size(), rect) : rect;

    if (_fillAmount < 1 && (_fill == Fill::Clockwise || _fill == Fill::CounterClockwise)) {
        // A mask is convex, so a sector of more than half a turn is drawn as two.
        const float side = _fill == Fill::Clockwise ? 1 : -1;
        const float angle = _fillAmount * 2 * kPi;
        const Painter::HalfPlane firstHalf{area.Center(), {side, 0}};
        const Painter::HalfPlane secondHalf{area.Center(), {-side, 0}};
        if (_fillAmount > 0.5f) {
            painter.Mask({firstHalf});
            PaintSprite(painter, area);
        }
        // The second edge turns with the angle. Clockwise at 0.25 it keeps what is above the
        // centre, which leaves the upper right quarter. At 0.75 the right half is already drawn,
        // and this adds the lower left quarter.
        painter.Mask(
            {_fillAmount > 0.5f ? secondHalf : firstHalf, {area.Center(), {-side * std::cos(angle), std::sin(angle)}}});
    } else if (_fillAmount < 1) {
        painter.Mask({StraightFill(_fill, _fillAmount, area)});
    }
    PaintSprite(painter, area);
}

void Image::PaintSprite(Painter& painter, const Rect& rect) const {
    if (!_sprite) return painter.DrawRect(rect, GetColor());
    const Vec2 own = _sprite->Size();
    const Vec2 room = rect.Size();
    const Vec4 border = _sprite->Border();
    if (!_sliced || border == Vec4()) {
        const Vec2 magnification(room.x / own.x, room.y / own.y);
        return painter.DrawSprite(rect, *_sprite, {{0, 0}, {1, 1}}, magnification, GetColor());
    }

    const Vec2 low(border.x, border.y), high(border.z, border.w);
    float scale = _borderScale;
    for (const int axis : {0, 1}) {
        // Borders too wide for the room shrink until they just meet: 30 and 30 in a room of 40
        // give a scale of 40 / 60. Both axes share the scale, so corners keep their shape. An axis
        // without a border never gets to the division.
        if ((low + high)[axis] * scale > room[axis]) scale = room[axis] / (low + high)[axis];
    }
    const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The same four grid lines as the cuts, as fractions of the sprite. A border of 20 on each
    // side of a sprite 100 wide gives 0, 0.2, 0.8 and 1.
    const Vec2 parts[] = {{0, 0}, {low.x / own.x, low.y / own.y}, {1 - high.x / own.x, 1 - high.y / own.y}, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            painter.DrawSprite(cell(cuts), *_sprite, cell(parts), {scale, scale}, GetColor());
        }
    }
}

}  // namespace engine
