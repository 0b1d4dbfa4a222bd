/*
 * Searches a scene hierarchy by name and puts objects back to a neutral placement.
 */
#include "foundation/framework/hierarchy.h"

using engine::SceneObject;

namespace Vantor::Extensions {

engine::Ref<SceneObject> FindDeepChild(const SceneObject& parent, std::string_view childName) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name() == childName) return child;
    }
    // Reached only when no direct child matches, so a direct child wins over one of the same name
    // inside an earlier sibling.
    for (const SceneObject* child : parent.Children()) {
        if (const auto found = FindDeepChild(*child, childName)) return found;
    }
    return nullptr;
}

void ResetLocal(SceneObject& transform, bool clearParent) {
    // Detaching comes first, so that the values below are set against the final parent.
    if (clearParent) transform.SetParent(nullptr);
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(engine::Vec3::One());
}

void ResetWorld(SceneObject& transform, bool clearParent) {
    ResetLocal(transform, clearParent);
    transform.SetWorldPose({});
}

}  // namespace Vantor::Extensions
