#pragma once
#include <unordered_map>

#include "engine/ui/canvas.h"

namespace engine {

class Graphic;
class Renderer;

/// The shown canvases, laid out and flattened into drawing order.
class InterfaceTree {
public:
    /// An object that is drawn, stops the pointer, or both.
    struct Element {
        Ref<SceneObject> object;
        Ref<Graphic> graphic;
        Ref<Renderer> model;
        Ref<SceneObject> handler;  ///< Empty when nobody answers the pointer here.
        Rect rect;                 ///< In the object's own space.
        Rect clip;                 ///< On the screen.
        float alpha;
        bool stopsPointer;
        Canvas::Mode mode;
        int sortingOrder;
        size_t place;  ///< In hierarchy order.

        bool IsDrawn() const { return (graphic || model) && alpha > 0; }
    };

    struct Hit {
        Ref<SceneObject> object;
        Ref<SceneObject> handler;
    };

    void Rebuild(const std::vector<Ref<Canvas>>& canvases);

    const std::vector<Element>& Elements() const { return _elements; }
    Hit HitAt(Vec2 point) const;

private:
    /// What an object takes over from those above it.
    struct Inherited {
        Rect rect;
        Rect clip;
        Canvas::Mode mode;
        int sortingOrder = 0;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        SceneObject* handler = nullptr;
    };

    enum class Role { None, Rect, Canvas, Group, Clip, Layout, Graphic, Model, Handler };

    void Visit(SceneObject& object, Inherited state);
    Role RoleOf(Component& component);

    std::vector<Element> _elements;
    std::unordered_map<const TypeInfo*, Role> _roles;  ///< Spares a run of casts for every component and frame.
};

/// The smallest upright rectangle of the screen around `rect`, which is in `object`'s space.
Rect ScreenBounds(const SceneObject& object, const Rect& rect);

inline Rect Overlap(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}
inline bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

}  // namespace engine
