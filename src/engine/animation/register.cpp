/*
 * Adds the clip, controller and animator types to the registry.
 */
#include "engine/register.h"

#include "engine/animation/animator.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<AnimationClip, AnimatorController, Animator>(); }

}  // namespace engine
