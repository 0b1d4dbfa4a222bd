#pragma once
#include "engine/input/input_source.h"
#include "engine/scene/component.h"

namespace engine {

struct PointerEvent {
    Vec2 position;  ///< Reference pixels, from the lower left.
    Vec2 delta;     ///< Since the last frame.
    Key button = Key::MouseLeft;
    Ref<SceneObject> hit;  ///< What is under the pointer now.
};

/// Makes a component's object a target for the pointer, and gives it the events of that object and
/// of the raycast targets below it. A disabled component still stops the pointer, but hears nothing.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// While false, it is as if the component were no handler.
    virtual bool WantsPointer() const { return true; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows its own `OnPointerDown`, wherever the pointer has gone since.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer is over it again or still.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Passes the first finger's events to event lists.
class EventTrigger final : public Component, public PointerHandler {
public:
    static void Describe(Type<EventTrigger>& type);

    Event<> onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerEnter(const PointerEvent& event) override { Pass(event, onEnter); }
    void OnPointerExit(const PointerEvent& event) override { Pass(event, onExit); }
    void OnPointerDown(const PointerEvent& event) override { Pass(event, onDown); }
    void OnPointerUp(const PointerEvent& event) override { Pass(event, onUp); }
    void OnPointerClick(const PointerEvent& event) override { Pass(event, onClick); }
    void OnBeginDrag(const PointerEvent& event) override { Pass(event, onBeginDrag); }
    void OnDrag(const PointerEvent& event) override { Pass(event, onDrag); }
    void OnEndDrag(const PointerEvent& event) override { Pass(event, onEndDrag); }

private:
    static void Pass(const PointerEvent& event, const Event<>& list) {
        if (event.button == Key::MouseLeft) list.Raise();
    }
};

}  // namespace engine
