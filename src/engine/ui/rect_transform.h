#pragma once
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// That place in a rectangle, from (0, 0) at the lower left to (1, 1).
Vec2 FractionOf(Alignment alignment);

/// The part of its parent that a rectangle hangs on, in fractions of the parent.
struct Anchors {
    Vec2 min = {0.5f, 0.5f};
    Vec2 max = {0.5f, 0.5f};

    static Anchors At(Alignment alignment) { return {FractionOf(alignment), FractionOf(alignment)}; }
    static Anchors Fill() { return {{0, 0}, {1, 1}}; }

    /// An alignment, a stretch such as "Fill" or "FillTop", or `[minX, minY, maxX, maxY]`.
    void Read(const Reader& reader);
};

struct Margins {
    float left = 0, bottom = 0, right = 0, top = 0;

    Rect Inset(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    /// One number, or `[left, bottom, right, top]`.
    void Read(const Reader& reader);
};

/// Gives its object a rectangle, and keeps the object's position (the rectangle's pivot) at a
/// fixed offset from an anchor in the parent's rectangle. Moving the object changes that offset.
///
/// An object without one shares its parent's rectangle. Below a screen canvas, world positions are
/// screen positions in reference pixels.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The object's own, or a new one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    void OnEnabled() override { Settle(ParentRect()); }

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { SetSizeIn(ParentRect(), size); }
    /// How much larger it is than the stretch between its anchors: for one anchor point, its size.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { _sizeDelta = delta; }
    /// Places its edges these distances inside its anchors.
    void SetMargins(const Margins& margins);

    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);

    /// In its object's own space, where the pivot is the origin.
    Rect LocalRect() const;

    // The rest is for layout, which already knows the parent's rectangle.

    /// Brings the object's position and the anchored one into agreement, and returns `LocalRect`.
    Rect Settle(const Rect& parent);
    Rect RectIn(const Rect& parent) const;
    void SetSizeIn(const Rect& parent, Vec2 size);
    /// `center` is in the parent's space.
    void CenterOn(const Rect& parent, Vec2 center);

private:
    Rect ParentRect() const;
    Vec2 AnchorIn(const Rect& parent) const;

    Anchors _anchors;
    Vec2 _pivot = {0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec2 _settledAt;  ///< The local position it last gave its object: any other is somebody else's move.
};

/// The rectangle of any object below a canvas, in the object's own space.
Rect LocalRectOf(const SceneObject& object);

}  // namespace engine
