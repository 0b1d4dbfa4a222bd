/*
 * Answers questions about the interface from the interface system's tree. Hit tests and visibility
 * lay everything out first, so they see changes made earlier in the frame, whereas IsPointerOver
 * and ScreenRect read what is already there.
 */
#include "engine/ui/interface.h"

#include "engine/ui/interface_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::Interface {
namespace {

const InterfaceTree& FreshTree() {
    Refresh();
    return Use<InterfaceSystem>().Tree();
}

}  // namespace

bool IsPointerOver() { return Use<InterfaceSystem>().IsPointerOver(); }

Ref<SceneObject> HitAt(Vec2 point) { return FreshTree().HitAt(point).object; }

Ref<SceneObject> HandlerAt(Vec2 point) { return FreshTree().HitAt(point).handler; }

std::optional<Vec2> TapPoint(const SceneObject& object) {
    const InterfaceTree& tree = FreshTree();
    // Read after FreshTree, since that layout may move or resize the object.
    const Rect rect = ScreenRect(object);
    // The centre comes first, then points nearer the edges, in case the centre is covered. For a
    // rectangle of 100 by 50 at the origin, the second try is (20, 25).
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            const Ref<SceneObject> handler = tree.HitAt(point).handler;
            if (handler && handler->IsWithin(object) && IsListening(*handler)) return point;
        }
    }
    return std::nullopt;
}

bool IsVisible(const SceneObject& object) {
    return std::ranges::any_of(FreshTree().Elements(), [&](const InterfaceTree::Element& element) {
        return element.IsDrawn() && element.object->IsWithin(object) &&
               !IsEmpty(Overlap(element.clip, ScreenBounds(*element.object, element.rect)));
    });
}

Rect ScreenRect(const SceneObject& object) { return ScreenBounds(object, LocalRectOf(object)); }

void Refresh() { Use<InterfaceSystem>().Refresh(); }

}  // namespace engine::Interface
