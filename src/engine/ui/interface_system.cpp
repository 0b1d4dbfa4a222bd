/*
 * Keeps the list of enabled canvases, rebuilds the tree from it, and turns the mouse into pointer
 * events. In a frame, HandlePointer hits the tree once, updates the hovered object, and then
 * follows each button's press on its own; EndFrame lays out again for drawing and for the next
 * frame's hit. Events go to the listening components of one object, which may vanish during any
 * callback.
 */
#include "engine/ui/interface_system.h"

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 20;  // Reference pixels: about a millimetre.

PointerHandler* AsListener(Component& component) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && component.IsActiveAndEnabled() && !component.IsEnding() && handler->WantsPointer() ? handler
                                                                                                         : nullptr;
}

// The reference is tested before each component, because a callback may have ended the object.
void Send(Ref<SceneObject> object, void (PointerHandler::*callback)(const PointerEvent&), const PointerEvent& event) {
    // By index: a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (PointerHandler* handler = AsListener(component)) {
            Guarded(component.Identity(), [&] { (handler->*callback)(event); });
        }
    }
}

}  // namespace

void InterfaceSystem::Add(Canvas& canvas) {
    // A canvas turned off and on again between two refreshes is still listed, and a second entry
    // would put its elements in the tree twice.
    if (std::ranges::find(_canvases, Ref(canvas)) == _canvases.end()) _canvases.push_back(canvas);
}

void InterfaceSystem::Refresh() {
    // Rebuild dereferences every entry, so canvases that are gone must leave the list first.
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsActiveAndEnabled(); });
    _tree.Rebuild(_canvases);
}

void InterfaceSystem::HandlePointer() {
    // A press must not land on what has closed since the last frame ended.
    if (Input::WasPointerPressed() || Input::WasPointerReleased()) Refresh();

    const InterfaceTree::Hit hit = _tree.HitAt(Input::PointerPosition());
    const PointerEvent event{.position = Input::PointerPosition(), .delta = Input::PointerDelta(), .hit = hit.object};
    _pointerIsOver = static_cast<bool>(hit.object);
    Hover(hit.handler, event);
    for (Press& press : _presses) Follow(press, hit.handler, event);
}

void InterfaceSystem::Hover(Ref<SceneObject> handler, const PointerEvent& event) {
    if (handler == _hovered) return;
    // The new object is stored before any callback runs, and the old one hears of the exit before
    // the new one hears of the enter.
    Send(std::exchange(_hovered, handler), &PointerHandler::OnPointerExit, event);
    Send(handler, &PointerHandler::OnPointerEnter, event);
}

void InterfaceSystem::Follow(Press& press, Ref<SceneObject> handler, PointerEvent event) {
    event.button = press.button;
    // Tested before the release, so a button that goes down and up within one frame gets its down
    // event now and its up event in the next.
    if (Input::WasPressed(press.button)) {
        press = {press.button, handler && IsListening(*handler) ? handler : nullptr, event.position};
        Send(press.handler, &PointerHandler::OnPointerDown, event);
    } else if (!press.handler) {
        return;
    } else if (!Input::IsHeld(press.button)) {
        // The press is reset before the callbacks run, which work from the copy.
        const Press ended = std::exchange(press, {press.button});
        Send(ended.handler, &PointerHandler::OnPointerUp, event);
        // A click needs the release to be over the object that took the press. Having been dragged
        // in between doesn't prevent it.
        if (handler == ended.handler) Send(handler, &PointerHandler::OnPointerClick, event);
        if (ended.dragging) Send(ended.handler, &PointerHandler::OnEndDrag, event);
    } else if (event.delta != Vec2()) {
        // A press at (100, 100) that reaches (112, 116) has moved exactly 20 and starts a drag;
        // OnDrag follows in the same frame. After that, coming back closer doesn't end it.
        if (!press.dragging && Distance(event.position, press.origin) >= kDragThreshold) {
            press.dragging = true;
            Send(press.handler, &PointerHandler::OnBeginDrag, event);
        }
        if (press.dragging) Send(press.handler, &PointerHandler::OnDrag, event);
    }
}

bool IsListening(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](auto& component) { return AsListener(*component) != nullptr; });
}

}  // namespace engine
