#pragma once
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// Characters stay upright: they only ever turn about the vertical axis.
namespace Facing {

/// The level vector from an object to a point.
inline engine::Vec3 Towards(const engine::SceneObject& from, engine::Vec3 point) {
    return (point - from.Position()).WithY(0);
}

/// Degrees from the way it faces to `direction`: positive to its right.
float AngleTo(const engine::SceneObject& character, engine::Vec3 direction);

/// A zero `direction` leaves it facing as it does.
engine::Tween Turn(const engine::Tracked& owner, engine::SceneObject& character, engine::Vec3 direction, float seconds);
/// Covers `share` of the turn at once.
void Blend(engine::SceneObject& character, engine::Vec3 direction, float share);
/// One frame of keeping its face to a target.
void Track(engine::SceneObject& character, const engine::SceneObject& target);

}  // namespace Facing
