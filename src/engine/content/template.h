#pragma once
#include <memory>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A tree of objects that is never in the scene itself, but is copied into it.
class Template : public Asset {
public:
    /// Keeps the template's own local pose. The copy's components wake before this returns.
    SceneObject& Instantiate(Ref<SceneObject> parent = nullptr) const { return _root->Clone(parent); }
    SceneObject& Instantiate(const Pose& worldPose, Ref<SceneObject> parent = nullptr) const {
        return _root->Clone(worldPose, parent);
    }

    /// The original, for reading values. Its components never wake, and all of it counts as
    /// inactive: search it with `Inactive::Include`.
    SceneObject& Root() const { return *_root; }

private:
    friend class AssetLibrary;

    std::unique_ptr<SceneObject> _root;
};

}  // namespace engine
