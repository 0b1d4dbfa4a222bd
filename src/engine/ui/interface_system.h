#pragma once
#include "engine/scene/system.h"
#include "engine/ui/interface_renderer.h"
#include "engine/ui/interface_tree.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// Lays the canvases out at the end of each frame, and turns the pointer into their events.
class InterfaceSystem final : public System {
public:
    void HandlePointer() override;
    void EndFrame() override { Refresh(); }

    /// It is forgotten when it is disabled.
    void Add(Canvas& canvas);
    void Refresh();

    const InterfaceTree& Tree() const { return _tree; }
    bool IsPointerOver() const { return _pointerIsOver; }

private:
    struct Press {
        Key button;
        Ref<SceneObject> handler = nullptr;
        Vec2 origin = {};
        bool dragging = false;
    };

    void Hover(Ref<SceneObject> handler, const PointerEvent& event);
    void Follow(Press& press, Ref<SceneObject> handler, PointerEvent event);

    std::vector<Ref<Canvas>> _canvases;
    InterfaceTree _tree;
    InterfaceRenderer _renderer{_tree};
    bool _pointerIsOver = false;
    Ref<SceneObject> _hovered;
    std::array<Press, 3> _presses = {{{Key::MouseLeft}, {Key::MouseRight}, {Key::MouseMiddle}}};
};

/// Whether the object has an enabled pointer handler.
bool IsListening(const SceneObject& object);

}  // namespace engine
