#include "engine/ui/keep_on_screen.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface_tree.h"

namespace engine {

/// Those enabled, so that bubbles and popups can keep off one another.
class KeptOnScreen final : public System {
public:
    std::vector<KeepOnScreen*> popups;
    std::vector<KeepOnScreen*> labels;  ///< Bubbles and labels in the world.

    std::vector<KeepOnScreen*>& Of(bool popup) { return popup ? popups : labels; }
};

namespace {

constexpr Rect kScreen = {{}, Screen::kSize};
/// How far a rectangle may reach past the screen's edge and still count as whole: a rounding error's worth.
constexpr float kEdgeTolerance = 0.5f;

/// The canvas that decides how a tree of interface is drawn: the outermost.
Canvas* RootCanvasOf(const SceneObject& object) {
    Canvas* outermost = nullptr;
    object.ForEachInParents<Canvas>([&](Canvas& canvas) { outermost = &canvas; });
    return outermost;
}

bool IsWhollyOnScreen(const Rect& rect) {
    const Rect reach = Margins{-kEdgeTolerance, -kEdgeTolerance, -kEdgeTolerance, -kEdgeTolerance}.Inset(kScreen);
    return rect.min.x >= reach.min.x && rect.min.y >= reach.min.y && rect.max.x <= reach.max.x &&
           rect.max.y <= reach.max.y;
}

/// What a rectangle below the object counts: the whole, or only what its graphic draws in it.
enum class Extent { Rectangles, Drawn };

/// The rectangle of each object at or below `object`, in its object's space, as `extent` counts it.
template <class Take>
void ForEachRect(const SceneObject& object, Extent extent, const Take& take) {
    if (extent == Extent::Rectangles) {
        object.ForEachInChildren<RectTransform>(
            [&](const RectTransform& rect) { take(rect.Object(), rect.LocalRect()); });
    } else {
        object.ForEachInChildren<Graphic>([&](Graphic& graphic) {
            if (graphic.IsEnabled()) take(graphic.Object(), graphic.DrawnRect(LocalRectOf(graphic.Object())));
        });
    }
}

std::optional<Rect> RectOnScreen(const SceneObject& object, Extent extent) {
    std::optional<Rect> shown;
    ForEachRect(object, extent, [&](const SceneObject& part, const Rect& local) {
        const Rect bounds = ScreenBounds(part, local);
        shown = bounds.Including(shown.value_or(bounds));
    });
    return shown;
}

std::optional<Rect> RectInWorld(const SceneObject& object, const Camera& camera, Extent extent) {
    std::optional<Bounds> box;
    const auto take = [&](const Bounds& bounds) { box = bounds.Including(box.value_or(bounds)); };
    object.ForEachInChildren<Renderer>([&](const Renderer& renderer) {
        if (renderer.IsActiveAndEnabled()) take(renderer.WorldBounds());
    });
    ForEachRect(object, extent, [&](const SceneObject& part, const Rect& local) {
        take(Bounds{Vec3(local.min), Vec3(local.max)}.Transformed(part.WorldMatrix()));
    });
    if (!box) return std::nullopt;

    std::optional<Rect> shown;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box->max.x : box->min.x, corner & 2 ? box->max.y : box->min.y,
                         corner & 4 ? box->max.z : box->min.z);
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        if (onScreen.z <= camera.NearClip()) return std::nullopt;
        const Rect dot{onScreen.XY(), onScreen.XY()};
        shown = dot.Including(shown.value_or(dot));
    }
    return shown;
}

/// Around the object and all below it that draws, on the screen, as `extent` counts it.
std::optional<Rect> RectOf(const SceneObject& object, Extent extent) {
    if (!object.IsActive()) return std::nullopt;
    const Canvas* canvas = RootCanvasOf(object);
    if (canvas && canvas->CoversScreen()) return RectOnScreen(object, extent);
    const Ref<Camera> camera = Camera::Showing();
    return camera ? RectInWorld(object, *camera, extent) : std::nullopt;
}

}  // namespace

void KeepOnScreen::Describe(Type<KeepOnScreen>& type) { type.Field<&KeepOnScreen::_margins>("margins"); }

std::optional<Rect> KeepOnScreen::ShownRect(const SceneObject& object) { return RectOf(object, Extent::Rectangles); }

Vec2 KeepOnScreen::ShiftInto(const Rect& rect, const Rect& area) {
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.Size()[axis] > area.Size()[axis]) {
            shift[axis] = area.Center()[axis] - rect.Center()[axis];
        } else if (rect.min[axis] < area.min[axis]) {
            shift[axis] = area.min[axis] - rect.min[axis];
        } else if (rect.max[axis] > area.max[axis]) {
            shift[axis] = area.max[axis] - rect.max[axis];
        }
    }
    return shift;
}

Rect KeepOnScreen::Area() const { return _margins.Inset(kScreen); }

void KeepOnScreen::OnEnabled() {
    _ownPlace = _placedAt = Object().LocalPosition();
    const Canvas* canvas = RootCanvasOf(Object());
    _popup = canvas && canvas->CoversScreen();
    Use<KeptOnScreen>().Of(_popup).push_back(this);
}

void KeepOnScreen::OnDisabled() {
    std::erase(Use<KeptOnScreen>().Of(_popup), this);
    SetHidden(false);
}

void KeepOnScreen::AfterFrame() {
    SceneObject& object = Object();
    if (object.LocalPosition() != _placedAt) _ownPlace = object.LocalPosition();
    object.SetLocalPosition(_ownPlace);
    _placedAt = _ownPlace;
    const std::optional<Rect> shown = Place();
    // Whichever of a bubble and a popup comes later in the frame sees where the other is. Each counts
    // only where it draws: a label's rectangle is often wider than its text.
    const std::vector<KeepOnScreen*>& others = Use<KeptOnScreen>().Of(!_popup);
    const std::optional<Rect> drawn = shown && !others.empty() ? RectOf(object, Extent::Drawn) : std::nullopt;
    bool covered = false;
    for (KeepOnScreen* other : others) {
        if (!drawn || other->_hidden) continue;
        const std::optional<Rect> theirs = RectOf(other->Object(), Extent::Drawn);
        if (!theirs || IsEmpty(Overlap(*drawn, *theirs))) continue;
        if (_popup) {
            other->SetHidden(true);
        } else {
            covered = true;
        }
    }
    SetHidden(!shown || covered);
}

std::optional<Rect> KeepOnScreen::Place() {
    SceneObject& object = Object();
    const std::optional<Rect> shown = ShownRect(object);
    if (!shown) return std::nullopt;
    const Vec2 shift = ShiftInto(*shown, Area());
    const auto whole = [](const std::optional<Rect>& rect) {
        return rect && IsWhollyOnScreen(*rect) ? rect : std::nullopt;
    };
    if (shift == Vec2()) return whole(shown);
    if (_popup) {
        object.SetPosition(object.Position() + Vec3(shift));
    } else {
        const Camera& camera = *Camera::Showing();
        const Vec3 point = camera.WorldToScreenPoint(object.Position());
        if (!kScreen.Contains(point.XY())) return whole(shown);
        object.SetPosition(camera.ScreenToWorldPoint(Vec3(point.XY() + shift, point.z)));
    }
    _placedAt = object.LocalPosition();
    return whole(ShownRect(object));
}

void KeepOnScreen::SetHidden(bool hidden) {
    if (std::exchange(_hidden, hidden) == hidden) return;
    Object().ForEachInChildren<Renderer>([&](Renderer& renderer) { renderer.SetHidden(hidden); }, Inactive::Include);
    Object().ForEachInChildren<Graphic>([&](Graphic& graphic) { graphic.SetHidden(hidden); }, Inactive::Include);
}

}  // namespace engine
