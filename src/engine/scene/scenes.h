#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A scene being prepared over several frames.
class SceneLoad : public Tracked {
public:
    static constexpr float kReady = 0.9f;

    /// Rises to `kReady`, where it stays while activation is held.
    float Progress() const { return _progress; }
    bool IsActivationAllowed() const { return _activationAllowed; }
    void AllowActivation(bool allowed) { _activationAllowed = allowed; }

protected:
    float _progress = 0;
    bool _activationAllowed = true;
};

/// Scenes are the files of `content/scenes/`; `game.json` lists those in the build order.
namespace Scenes {

int Count();
/// Empty outside the build order.
std::string NameAt(int buildIndex);
/// -1 for a scene outside the build order.
int IndexOf(std::string_view name);

const std::string& ActiveName();
int ActiveIndex();

/// Switches at the end of the frame; the last request wins. A scene that can't be loaded is a
/// logged error, and the present one stays.
void Load(int buildIndex);
void Load(std::string name);
/// The reference empties when the scene has replaced the present one, or has failed to load.
Ref<SceneLoad> LoadInBackground(int buildIndex);
Ref<SceneLoad> LoadInBackground(std::string name);

/// Adds objects written as in a scene file's list to the present scene, and wakes them.
/// Throws `ContentError`.
void AddObjects(const Json& objects);

/// Raised once a new scene's components are awake and enabled, after their `OnSceneLoaded`.
Event<>& Loaded();

/// In hierarchy order, those kept from earlier scenes first.
const std::vector<SceneObject*>& Roots();

}  // namespace Scenes

/// The first component of a type or interface in the scene, in hierarchy order.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : Scenes::Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : Scenes::Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        for (const Ref<T>& component : root->GetAllInChildren<T>(inactive)) found.push_back(component);
    }
    return found;
}

/// By a path from the top of the scene, such as "Level/Player" or "**/Player"; active or not.
Ref<SceneObject> FindObject(std::string_view path);
/// The first active object with that tag.
Ref<SceneObject> FindObjectWithTag(std::string_view tag);

}  // namespace engine
