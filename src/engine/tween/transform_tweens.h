#pragma once
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class SceneObject;

/// What the Euler angles given to a rotation tween mean.
enum class RotateMode {
    Shortest,   ///< The goal, reached by the shortest way.
    Unwrapped,  ///< The goal, each angle running there from its present 0 to 360: it may pass a full turn.
    AddWorld,   ///< A further turn, about the parent's or the world's axes.
    AddLocal,   ///< A further turn, about the object's own axes.
};

// Each of these also ends when its target is destroyed.

Tween TweenPosition(const Tracked& owner, Ref<SceneObject> target, Vec3 to, float seconds);
Tween TweenLocalPosition(const Tracked& owner, Ref<SceneObject> target, Vec3 to, float seconds);
Tween TweenLocalHeight(const Tracked& owner, Ref<SceneObject> target, float to, float seconds);

Tween TweenScale(const Tracked& owner, Ref<SceneObject> target, Vec3 to, float seconds);
Tween TweenScale(const Tracked& owner, Ref<SceneObject> target, float to, float seconds);

Tween TweenRotation(const Tracked& owner, Ref<SceneObject> target, Quat to, float seconds);
Tween TweenRotation(const Tracked& owner, Ref<SceneObject> target, Vec3 angles, float seconds,
                    RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotation(const Tracked& owner, Ref<SceneObject> target, Vec3 angles, float seconds,
                         RotateMode mode = RotateMode::Shortest);

/// A Catmull-Rom curve from where the target is through `points`, in the world, at even speed.
Tween TweenPath(const Tracked& owner, Ref<SceneObject> target, std::vector<Vec3> points, float seconds);

}  // namespace engine
