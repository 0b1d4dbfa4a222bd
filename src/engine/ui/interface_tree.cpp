/*
 * Flattens the objects below the canvases into one list of elements, sorted from back to front,
 * and lays out their rectangles on the way. Visit passes its state down by value, so what an
 * object changes reaches its descendants but not its siblings. Painting walks the list forwards
 * and HitAt walks it backwards, which makes the topmost element the first to be asked.
 */
#include "engine/ui/interface_tree.h"

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
namespace {

constexpr Rect kWholeScreen = {{0, 0}, Screen::kSize};

/// Whether the screen point lies in `rect`, however the object is turned or scaled.
bool Covers(const SceneObject& object, const Rect& rect, Vec2 point) {
    const Vec2 right = object.WorldMatrix().Column(0).XY();
    const Vec2 up = object.WorldMatrix().Column(1).XY();
    // Solves offset = a * right + b * up for a and b, the point in the object's own units. With
    // right (2, 0), up (0, 2) and offset (10, 6), the area is 4 and the result (5, 3). An area of
    // zero means the object is seen edge-on or scaled flat, and nothing can be hit.
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return false;
    const Vec2 offset = point - object.Position().XY();
    return rect.Contains(Vec2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / area);
}

}  // namespace

void InterfaceTree::Rebuild(const std::vector<Ref<Canvas>>& canvases) {
    _elements.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        // A nested canvas is reached through the one above it; starting from it as well would list
        // its elements twice.
        if (canvas->IsNested()) continue;
        if (canvas->CoversScreen()) canvas->AlignWithScreen();
        Visit(canvas->Object(), {.clip = kWholeScreen, .mode = canvas->GetMode()});
    }
    // False sorts before true, so a camera canvas of order 5 still comes before a screen canvas of
    // order 0. The place settles ties in visiting order, which this sort wouldn't keep by itself.
    std::ranges::sort(_elements, {}, [](const Element& element) {
        return std::tuple(element.mode == Canvas::Mode::Screen, element.sortingOrder, element.place);
    });
}

InterfaceTree::Hit InterfaceTree::HitAt(Vec2 point) const {
    for (auto element = _elements.rbegin(); element != _elements.rend(); ++element) {
        // The list may be older than the current state of the scene, so the object is checked
        // again.
        if (element->stopsPointer && element->object && element->object->IsActive() && element->clip.Contains(point) &&
            Covers(*element->object, element->rect, point)) {
            return {element->object, element->handler};
        }
    }
    return {};
}

void InterfaceTree::Visit(SceneObject& object, Inherited state) {
    RectTransform* transform = nullptr;
    Layout* layout = nullptr;
    Graphic* graphic = nullptr;
    Renderer* model = nullptr;
    bool coversScreen = false;
    bool clips = false;

    for (const std::unique_ptr<Component>& component : object.Components()) {
        const Role role = RoleOf(*component);
        if (role == Role::Canvas) {
            const auto& canvas = static_cast<Canvas&>(*component);
            // Leaves out the whole subtree, nested canvases included.
            if (!canvas.IsShown()) return;
            coversScreen = canvas.CoversScreen();
            state.sortingOrder = canvas.SortingOrder();
        } else if (role == Role::Handler) {
            // Comes before the check for being enabled: a disabled handler still claims the
            // pointer from handlers further up, though Send then skips it. PointerHandler isn't a
            // Component, so only a dynamic cast gets from one to the other.
            if (dynamic_cast<PointerHandler&>(*component).WantsPointer()) state.handler = &object;
        } else if (role == Role::Rect) {
            transform = static_cast<RectTransform*>(component.get());
        } else if (!component->IsEnabled()) {
            continue;
        } else if (role == Role::Group) {
            const auto& group = static_cast<CanvasGroup&>(*component);
            // Two groups at 0.5 give 0.25, or 0.5 when the lower one ignores its parents. The two
            // flags below can only be turned off on the way down, never on again.
            state.alpha = (group.IgnoresParentAlpha() ? 1 : state.alpha) * group.Alpha();
            state.interactable &= group.IsInteractable();
            state.blocksRaycasts &= group.BlocksRaycasts();
        } else if (role == Role::Clip) {
            clips = true;
        } else if (role == Role::Layout) {
            layout = static_cast<Layout*>(component.get());
        } else if (role == Role::Graphic) {
            if (auto* shown = static_cast<Graphic*>(component.get()); !shown->IsHidden()) graphic = shown;
        } else if (role == Role::Model) {
            if (auto* shown = static_cast<Renderer*>(component.get()); !shown->IsHidden()) model = shown;
        }
    }
    // A closed screen costs nothing.
    if (state.alpha == 0 && !state.blocksRaycasts) return;

    if (coversScreen) {
        // A canvas that covers the screen ignores its own rect transform. Other objects settle
        // within the rectangle passed down, or take it over unchanged if they have no transform.
        state.rect = Canvas::kScreenRect;
    } else if (transform) {
        state.rect = transform->Settle(state.rect);
    }
    const bool stopsPointer = state.blocksRaycasts && state.mode != Canvas::Mode::World &&
                              (state.handler == &object || (graphic && graphic->IsRaycastTarget()));
    if (graphic || model || stopsPointer) {
        // Without interaction the handler is left out but the element still stops the pointer, so
        // nothing behind it is reached.
        _elements.push_back({&object, graphic, model, state.interactable ? state.handler : nullptr, state.rect,
                             state.clip, state.alpha, stopsPointer, state.mode, state.sortingOrder, _elements.size()});
    }

    // Done after the element is added, so a clip applies to the children but not to the object's
    // own graphic. Nested clips can only get smaller.
    if (clips) state.clip = Overlap(state.clip, ScreenBounds(object, state.rect));
    // Must run before the children are visited, since they settle their rectangles there.
    if (layout) layout->Arrange(state.rect);
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Visit(*child, state);
    }
}

InterfaceTree::Role InterfaceTree::RoleOf(Component& component) {
    // The casts run once for each described type, and later components of that type reuse the
    // stored role.
    const auto [entry, isNew] = _roles.try_emplace(&component.DescribedType(), Role::None);
    Role& role = entry->second;
    if (!isNew) return role;
    if (dynamic_cast<RectTransform*>(&component)) role = Role::Rect;
    if (dynamic_cast<Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<CanvasGroup*>(&component)) role = Role::Group;
    if (dynamic_cast<ClipRect*>(&component)) role = Role::Clip;
    if (dynamic_cast<Layout*>(&component)) role = Role::Layout;
    if (dynamic_cast<Graphic*>(&component)) role = Role::Graphic;
    if (dynamic_cast<Renderer*>(&component)) role = Role::Model;
    // The last match wins, so a component that is a pointer handler gets that role whatever else
    // it is.
    if (dynamic_cast<PointerHandler*>(&component)) role = Role::Handler;
    return role;
}

Rect ScreenBounds(const SceneObject& object, const Rect& rect) {
    // A turned rectangle gets a larger upright one: a square of 100 turned by 45 degrees yields
    // about 141 each way.
    const Bounds bounds = Bounds{Vec3(rect.min), Vec3(rect.max)}.Transformed(object.WorldMatrix());
    return {bounds.min.XY(), bounds.max.XY()};
}

}  // namespace engine
