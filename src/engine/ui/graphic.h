#pragma once
#include "engine/ui/rect_transform.h"

namespace engine {

class Painter;

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    RectTransform& GetRectTransform() const { return RectTransform::Of(Object()); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A second colour, multiplied in, with which a control shows its state.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    /// In real time.
    void CrossFadeTint(Color tint, float seconds);

    /// Whether it stops the pointer. It always does on an object that has a pointer handler.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Neither drawn nor a target of the pointer while set, enabled or not: what hides it needn't know who enables it.
    bool IsHidden() const { return _hidden; }
    void SetHidden(bool hidden) { _hidden = hidden; }

    virtual void Paint(Painter& painter, const Rect& rect) = 0;
    /// The part of `rect`, its rectangle, in which it draws: all of it but where it says otherwise.
    virtual Rect DrawnRect(const Rect& rect) { return rect; }

private:
    Routine FadeTint(Color from, Color to, float seconds);

    Color _color;
    Color _tint;
    bool _raycastTarget = false;
    bool _hidden = false;
    RoutineHandle _tintFade;
};

}  // namespace engine
