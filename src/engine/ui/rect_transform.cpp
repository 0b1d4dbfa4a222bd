/*
 * Computes rectangles from anchors, pivot and size, and keeps each object's local position in step
 * with its anchored one. `Settle` is where the two meet: it compares the object's position with
 * `_settledAt` to tell a move from outside from its own. Setters that change the offset therefore
 * refresh `_settledAt` before they call it. `LocalRectOf` supplies the parent's rectangle by
 * walking up the tree when the caller doesn't have it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Anchors> kStretches[] = {
    {"Fill", {{0, 0}, {1, 1}}},        {"FillTop", {{0, 1}, {1, 1}}},   {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},    {"FillRight", {{1, 0}, {1, 1}}}, {"FillX", {{0, 0.5f}, {1, 0.5f}}},
    {"FillY", {{0.5f, 0}, {0.5f, 1}}},
};

}  // namespace

Vec2 FractionOf(Alignment alignment) {
    // Relies on the order of `Alignment`: rows of three from the lower left. `Right` is 5, so
    // column 2 and row 1, which gives (1, 0.5).
    const int place = static_cast<int>(alignment);
    const int column = place % 3, row = place / 3;
    return Vec2(static_cast<float>(column), static_cast<float>(row)) / 2;
}

void Anchors::Read(const Reader& reader) {
    if (reader.Value().IsArray()) {
        const auto [minX, minY, maxX, maxY] = reader.As<std::array<float, 4>>();
        *this = {{minX, minY}, {maxX, maxY}};
        return;
    }
    // The stretches are tried first; any other text is read as an alignment, which makes both
    // anchors one point.
    const auto stretch = std::ranges::find(kStretches, reader.Value().Text(), [](auto& entry) { return entry.first; });
    *this = stretch != std::end(kStretches) ? stretch->second : At(reader.As<Alignment>());
}

void Margins::Read(const Reader& reader) {
    if (reader.Value().IsNumber()) {
        left = bottom = right = top = reader.As<float>();
        return;
    }
    const auto sides = reader.As<std::array<float, 4>>();
    *this = {sides[0], sides[1], sides[2], sides[3]};
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field<&RectTransform::_anchors>("anchor")
        .Field<&RectTransform::_pivot>("pivot")
        .Field<&RectTransform::_anchoredPosition>("at")
        .Field<&RectTransform::_sizeDelta>("size")
        .Operation<&RectTransform::SetAnchoredPosition>("SetAnchoredPosition");
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> own = object.Get<RectTransform>()) return *own;
    return object.Add<RectTransform>([](RectTransform& added) {
        const Rect parent = added.ParentRect();
        const Vec2 size = parent.Size();
        // With these anchors and the pivot below, the anchor falls on the parent's origin: a
        // parent from -50 to 150 gives a pivot of 0.25, and -50 + 200 * 0.25 = 0. A side of no
        // length would divide by zero, so the default pivot then stays.
        added._anchors = Anchors::Fill();
        // With the parent's pivot, the object and its children stay where they are.
        if (size.x != 0 && size.y != 0) added._pivot = {-parent.min.x / size.x, -parent.min.y / size.y};
    });
}

Vec2 RectTransform::AnchoredPosition() {
    // Takes in a move made since the last settling, which the stored offset doesn't know of yet.
    Settle(ParentRect());
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    // Marks the present position as already known. Otherwise `Settle` could take an earlier move
    // for a new one and overwrite the offset just set.
    _settledAt = Object().LocalPosition().XY();
    Settle(ParentRect());
}

void RectTransform::SetMargins(const Margins& margins) {
    // Between anchors 200 apart, margins of 10 left and 30 right give a delta of -40. With a
    // centred pivot the offset is 10 - 20 = -10, so the edges lie at 10 and 170.
    _sizeDelta = -Vec2(margins.left + margins.right, margins.bottom + margins.top);
    SetAnchoredPosition(Vec2(margins.left, margins.bottom) + _sizeDelta * _pivot);
}

void RectTransform::SetPivot(Vec2 pivot) {
    // Read before the pivot changes, as settling uses the old one. The offset from the anchor is
    // kept, so the rectangle itself may shift.
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    const Vec2 position = AnchoredPosition();
    _anchors = anchors;
    SetAnchoredPosition(position);
}

Rect RectTransform::LocalRect() const { return LocalRectOf(Object()); }

Rect RectTransform::Settle(const Rect& parent) {
    const Vec2 anchor = AnchorIn(parent);
    const Vec3 position = Object().LocalPosition();
    // Moved by somebody else: with the anchor at 100, a move to 150 makes the offset 50. If nobody
    // moved it, the offset stays and the object follows its anchor.
    if (position.XY() != _settledAt) _anchoredPosition = position.XY() - anchor;
    _settledAt = anchor + _anchoredPosition;
    if (_settledAt != position.XY()) Object().SetLocalPosition(Vec3(_settledAt, position.z));
    return RectIn(parent);
}

void RectTransform::CenterOn(const Rect& parent, Vec2 center) {
    // `RectIn` has the pivot as its origin, so its centre is the way from pivot to centre; taking
    // that off leaves where the pivot must go.
    _anchoredPosition = center - RectIn(parent).Center() - AnchorIn(parent);
    _settledAt = Object().LocalPosition().XY();
    Settle(parent);
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (_anchors.max - _anchors.min) + _sizeDelta;
    return {-size * _pivot, size - size * _pivot};
}

Rect RectTransform::ParentRect() const { return Object().Parent() ? LocalRectOf(*Object().Parent()) : Rect(); }

Vec2 RectTransform::AnchorIn(const Rect& parent) const {
    // For stretched anchors, the anchor is the point between them at the pivot's fraction.
    return parent.min + parent.Size() * (_anchors.min + (_anchors.max - _anchors.min) * _pivot);
}

void RectTransform::SetSizeIn(const Rect& parent, Vec2 size) {
    // Inverts `RectIn`, so the size holds for this parent size; stretched anchors still make it
    // grow with the parent.
    _sizeDelta = size - parent.Size() * (_anchors.max - _anchors.min);
}

// Recurses upwards until a canvas that covers the screen, or past the root, where the rectangle is
// empty. Each call walks that whole way, which layout avoids by passing the parent's rectangle
// down.
Rect LocalRectOf(const SceneObject& object) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && canvas->CoversScreen()) return Canvas::kScreenRect;
    const Rect parent = object.Parent() ? LocalRectOf(*object.Parent()) : Rect();
    const Ref<RectTransform> own = object.Get<RectTransform>();
    return own ? own->RectIn(parent) : parent;
}

}  // namespace engine
