/*
 * Places an object's children inside its rectangle, in a grid or in a line. `Arrange` gathers the
 * children that take part, takes the padding off the rectangle and hands both to the `Place` of
 * the derived class, which finds room with `Aligned` and moves each child with `CenterOn`.
 * Coordinates grow upwards, so rows and vertical lines start at the top and count down.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"

namespace engine {
namespace {
constexpr float kFitTolerance = 0.01f;  // Pixels: a row that fits exactly must not lose a cell to rounding.
}

void Layout::Describe(Type<Layout>& type) {
    type.Field<&Layout::_padding>("padding").Field<&Layout::_alignment>("align");
}

void Layout::Arrange(const Rect& rect) {
    _children.clear();
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf() || child->IsEnding()) continue;
        const Ref<RectTransform> transform = child->Get<RectTransform>();
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        if (transform && !(element && element->ignoreLayout)) _children.push_back(transform.Pointer());
    }
    // `Place` may rely on at least one child. It gets the whole rectangle too, because the
    // children's anchors refer to that and not to the padded room.
    if (!_children.empty()) Place(_children, rect, _padding.Inset(rect));
}

// Shares out the spare room by the alignment's fraction: 40 wide in 100, centred, starts at 30. A
// block larger than the room gets a negative share and sticks out.
Rect Layout::Aligned(Vec2 size, const Rect& room) const {
    const Vec2 corner = room.min + (room.Size() - size) * FractionOf(_alignment);
    return {corner, corner + size};
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<Layout>()
        .Field<&GridLayout::_cellSize>("cellSize")
        .Field<&GridLayout::_spacing>("spacing")
        .Field<&GridLayout::_columns>("columns");
}

void GridLayout::Place(std::span<RectTransform* const> children, const Rect& rect, const Rect& room) {
    const Vec2 pitch = _cellSize + _spacing;
    const int count = static_cast<int>(children.size());
    // The last cell needs no spacing after it, so one is added to the room: cells of 100 with 10
    // between them fit three times in 320, as 330 / 110 = 3. Without a positive pitch, all go in
    // one row rather than dividing by zero.
    const int fitting = pitch.x > 0 ? FloorToInt((room.Size().x + _spacing.x + kFitTolerance) / pitch.x) : count;
    const int columns = Clamp(_columns > 0 ? _columns : fitting, 1, count);
    // Rounds up, so a last row that is only partly filled counts: 7 children in 3 columns make 3
    // rows.
    const int rows = (count + columns - 1) / columns;
    const Rect block = Aligned(pitch * Vec2(static_cast<float>(columns), static_cast<float>(rows)) - _spacing, room);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const Vec2 corner(block.min.x + pitch.x * static_cast<float>(column),
                          block.max.y - _cellSize.y - pitch.y * static_cast<float>(row));
        children[i]->SetSizeIn(rect, _cellSize);
        children[i]->CenterOn(rect, corner + _cellSize / 2);
    }
}

void LineLayout::Describe(Type<LineLayout>& type) { type.Base<Layout>().Field<&LineLayout::_spacing>("spacing"); }

void LineLayout::Place(std::span<RectTransform* const> children, const Rect& rect, const Rect& room) {
    Vec2 total;
    // Starts one spacing short, since the loop adds one after every child, the last included.
    total[_axis] = -_spacing;
    for (RectTransform* child : children) total[_axis] += LengthOf(*child, rect) + _spacing;

    const bool downwards = _axis == 1;
    const float direction = downwards ? -1 : 1;
    float cursor = downwards ? Aligned(total, room).max.y : Aligned(total, room).min.x;
    for (RectTransform* child : children) {
        const float length = LengthOf(*child, rect);
        // This centre counts only across the line, where each child is aligned by itself; the next
        // step replaces the part along it.
        Vec2 center = Aligned(child->RectIn(rect).Size(), room).Center();
        center[_axis] = cursor + direction * length / 2;
        child->CenterOn(rect, center);
        cursor += direction * (length + _spacing);
    }
}

float LineLayout::LengthOf(RectTransform& child, const Rect& rect) const {
    const Ref<LayoutElement> element = child.Object().Get<LayoutElement>();
    // Reserves room without resizing the child: one 50 long that prefers 80 is centred in 80.
    if (element && element->preferredSize[_axis] > 0) return element->preferredSize[_axis];
    const Vec2 size = child.RectIn(rect).Size();
    const Ref<Text> text = size[_axis] == 0 ? child.Object().Get<Text>() : nullptr;
    return text ? text->PreferredSize(size.x)[_axis] : size[_axis];
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field<&LayoutElement::ignoreLayout>("ignoreLayout").Field<&LayoutElement::preferredSize>("preferredSize");
}

}  // namespace engine
