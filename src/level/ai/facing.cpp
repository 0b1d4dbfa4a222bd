/*
 * Turns characters to a heading: Goal picks the end rotation for both the gradual Turn and the
 * immediate Blend, and Track applies Blend in proportion to the frame's length.
 */
#include "level/ai/facing.h"

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"

using namespace engine;

namespace Facing {
namespace {

constexpr float kTrackingRate = 20;  // The share of the turn covered, per second.

Quat Goal(const SceneObject& character, Vec3 direction) {
    // A vector too short to give a heading keeps the present rotation.
    return direction.Length() > kShortestVector ? Quat::Look(direction) : character.Rotation();
}

}  // namespace

float AngleTo(const SceneObject& character, Vec3 direction) {
    return SignedAngle(character.Forward().WithY(0), direction, Vec3::Up());
}

Tween Turn(const Tracked& owner, SceneObject& character, Vec3 direction, float seconds) {
    return TweenRotation(owner, character, Goal(character, direction), seconds);
}

void Blend(SceneObject& character, Vec3 direction, float share) {
    character.SetRotation(Lerp(character.Rotation(), Goal(character, direction), share));
}

void Track(SceneObject& character, const SceneObject& target) {
    // A 0.02 s frame covers 20 * 0.02 = 0.4 of the angle still left.
    Blend(character, Towards(character, target.Position()), kTrackingRate * Time::Delta());
}

}  // namespace Facing
