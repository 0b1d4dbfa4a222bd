#pragma once
#include "engine/ui/rect_transform.h"

namespace engine {

/// Arranges the active children of its object that have a `RectTransform`, every frame.
class Layout : public Component {
public:
    static void Describe(Type<Layout>& type);

    const Margins& Padding() const { return _padding; }
    void SetPadding(const Margins& padding) { _padding = padding; }

    /// `rect` is its own object's.
    void Arrange(const Rect& rect);

protected:
    /// Puts `children` into `room`, a part of `rect`.
    virtual void Place(std::span<RectTransform* const> children, const Rect& rect, const Rect& room) = 0;

    /// Where a block of that size goes in `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;

    Alignment _alignment = Alignment::Center;

private:
    Margins _padding;
    std::vector<RectTransform*> _children;  ///< Only while arranging; a member to keep its memory.
};

/// Equal cells in rows, from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Type<GridLayout>& type);

    GridLayout() { _alignment = Alignment::TopLeft; }

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }

private:
    void Place(std::span<RectTransform* const> children, const Rect& rect, const Rect& room) override;

    Vec2 _cellSize = {100, 100};
    Vec2 _spacing;
    int _columns = 0;  ///< 0: as many as fit.
};

/// Children one after another, each at its own size. A text of no length that way takes the room it needs.
class LineLayout : public Layout {
public:
    static void Describe(Type<LineLayout>& type);

    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Place(std::span<RectTransform* const> children, const Rect& rect, const Rect& room) override;
    float LengthOf(RectTransform& child, const Rect& rect) const;

    int _axis;
    float _spacing = 0;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// What an object asks of its parent's layout.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool ignoreLayout = false;
    Vec2 preferredSize;  ///< In a line; 0 leaves that side to the rectangle.
};

}  // namespace engine
