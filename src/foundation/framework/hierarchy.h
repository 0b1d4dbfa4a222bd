#pragma once
#include "engine/scene/scene_object.h"

namespace Vantor::Extensions {

/// A direct child of that name, or else the first found in each child's subtree in turn.
engine::Ref<engine::SceneObject> FindDeepChild(const engine::SceneObject& parent, std::string_view childName);

/// To its parent's origin, or to the world's, unturned and at scale 1.
void ResetLocal(engine::SceneObject& transform, bool clearParent = false);
void ResetWorld(engine::SceneObject& transform, bool clearParent = false);

}  // namespace Vantor::Extensions
