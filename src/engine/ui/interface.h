#pragma once
#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

/// Questions about the screen's canvases. Positions are reference pixels from the lower left, and
/// the answers are the same without a display.
namespace engine::Interface {

/// Whether a raycast target was under the pointer at the start of this frame.
bool IsPointerOver();

/// The topmost raycast target at that point.
Ref<SceneObject> HitAt(Vec2 point);
/// The object whose pointer handlers a tap there would reach.
Ref<SceneObject> HandlerAt(Vec2 point);
/// A point at which a tap would reach `object` or a handler below it; nothing when it is hidden,
/// covered or disabled.
std::optional<Vec2> TapPoint(const SceneObject& object);
/// Whether a graphic at or below `object` is drawn on the screen, covered or not.
bool IsVisible(const SceneObject& object);

/// The smallest upright rectangle around an object's, as last laid out.
Rect ScreenRect(const SceneObject& object);

/// Lays everything out now, instead of at the end of the frame.
void Refresh();

}  // namespace engine::Interface
