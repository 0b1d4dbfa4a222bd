#include "engine/ui/keep_on_screen.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_tree.h"

namespace engine {
namespace {

constexpr Rect kScreen = {{}, Screen::kSize};

/// The canvas that decides how a tree of interface is drawn: the outermost.
Canvas* RootCanvasOf(const SceneObject& object) {
    Canvas* outermost = nullptr;
    object.ForEachInParents<Canvas>([&](Canvas& canvas) { outermost = &canvas; });
    return outermost;
}

std::optional<Rect> RectOnScreen(const SceneObject& object) {
    std::optional<Rect> shown;
    object.ForEachInChildren<RectTransform>([&](const RectTransform& rect) {
        const Rect bounds = ScreenBounds(rect.Object(), rect.LocalRect());
        shown = bounds.Including(shown.value_or(bounds));
    });
    return shown;
}

std::optional<Rect> RectInWorld(const SceneObject& object, const Camera& camera) {
    std::optional<Bounds> box;
    const auto take = [&](const Bounds& bounds) { box = bounds.Including(box.value_or(bounds)); };
    object.ForEachInChildren<Renderer>([&](const Renderer& renderer) {
        if (renderer.IsActiveAndEnabled()) take(renderer.WorldBounds());
    });
    object.ForEachInChildren<RectTransform>([&](const RectTransform& rect) {
        const Rect local = rect.LocalRect();
        take(Bounds{Vec3(local.min), Vec3(local.max)}.Transformed(rect.Object().WorldMatrix()));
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

}  // namespace

void KeepOnScreen::Describe(Type<KeepOnScreen>& type) { type.Field<&KeepOnScreen::_margins>("margins"); }

std::optional<Rect> KeepOnScreen::ShownRect(const SceneObject& object) {
    if (!object.IsActive()) return std::nullopt;
    const Canvas* canvas = RootCanvasOf(object);
    if (canvas && canvas->CoversScreen()) return RectOnScreen(object);
    const Ref<Camera> camera = Camera::Showing();
    return camera ? RectInWorld(object, *camera) : std::nullopt;
}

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

void KeepOnScreen::OnEnabled() { _ownPlace = _placedAt = Object().LocalPosition(); }

void KeepOnScreen::AfterFrame() {
    SceneObject& object = Object();
    if (object.LocalPosition() != _placedAt) _ownPlace = object.LocalPosition();
    object.SetLocalPosition(_ownPlace);
    _placedAt = _ownPlace;

    const std::optional<Rect> shown = ShownRect(object);
    if (!shown) return;
    const Vec2 shift = ShiftInto(*shown, _margins.Inset(kScreen));
    if (shift == Vec2()) return;
    const Canvas* canvas = RootCanvasOf(object);
    if (canvas && canvas->CoversScreen()) {
        object.SetPosition(object.Position() + Vec3(shift));
    } else {
        const Camera& camera = *Camera::Showing();
        const Vec3 point = camera.WorldToScreenPoint(object.Position());
        if (!kScreen.Contains(point.XY())) return;
        object.SetPosition(camera.ScreenToWorldPoint(Vec3(point.XY() + shift, point.z)));
    }
    _placedAt = object.LocalPosition();
}

}  // namespace engine
