/*
 * Gives game code static access to scenes: it translates build order indices into names, passes
 * loads on to `SceneLoader`, and looks up objects from the world's roots. The functions here keep
 * no state of their own; the build order comes from the current `GameSettings` and the active name
 * from the loader. Loading by index checks the index first, so a wrong one is logged and disturbs
 * no load in progress.
 */
#include "engine/scene/scenes.h"

#include "engine/content/game_settings.h"
#include "engine/content/tree_builder.h"
#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool CheckBuildIndex(int buildIndex) {
    const bool exists = buildIndex >= 0 && buildIndex < Scenes::Count();
    if (!exists) LogError("there is no scene {} in the build order", buildIndex);
    return exists;
}

}  // namespace

int Scenes::Count() { return static_cast<int>(GameSettings::Current().scenes.size()); }

std::string Scenes::NameAt(int buildIndex) {
    return buildIndex >= 0 && buildIndex < Count() ? GameSettings::Current().scenes[buildIndex] : "";
}

int Scenes::IndexOf(std::string_view name) {
    const std::vector<std::string>& scenes = GameSettings::Current().scenes;
    const auto found = std::ranges::find(scenes, name);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

const std::string& Scenes::ActiveName() { return Use<SceneLoader>().ActiveName(); }
int Scenes::ActiveIndex() { return IndexOf(ActiveName()); }

void Scenes::Load(int buildIndex) {
    if (CheckBuildIndex(buildIndex)) Load(NameAt(buildIndex));
}

void Scenes::Load(std::string name) { Use<SceneLoader>().Request(std::move(name)); }

Ref<SceneLoad> Scenes::LoadInBackground(int buildIndex) {
    return CheckBuildIndex(buildIndex) ? Use<SceneLoader>().BeginInBackground(NameAt(buildIndex)) : nullptr;
}

Ref<SceneLoad> Scenes::LoadInBackground(std::string name) {
    return Use<SceneLoader>().BeginInBackground(std::move(name));
}

void Scenes::AddObjects(const Json& objects) {
    const Reader::Context context{.place = "objects"};
    // The whole list is built before the world receives it, so an error in the objects'
    // description leaves the scene without half of them.
    Use<World>().AdmitScene(*TreeBuilder::BuildScene(Reader(objects, context)));
}

Event<>& Scenes::Loaded() { return Use<SceneLoader>().Loaded(); }

const std::vector<SceneObject*>& Scenes::Roots() { return Use<World>().Roots(); }

Ref<SceneObject> FindObject(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const bool anywhere = path.starts_with("**/");
    const std::string_view fromRoot = path.substr(anywhere ? 3 : 0);
    const std::string_view rootName = fromRoot.substr(0, fromRoot.find('/'));
    for (const SceneObject* root : Scenes::Roots()) {
        if (root->Name() != rootName) continue;
        if (Ref<SceneObject> found = root->Find(fromRoot.substr(std::min(fromRoot.size(), rootName.size() + 1)))) {
            return found;
        }
    }
    if (!anywhere) return nullptr;
    // The search finishes one root before the next, so a deep match under the first root wins over
    // a shallow one under the second.
    for (const SceneObject* root : Scenes::Roots()) {
        if (Ref<SceneObject> found = root->Find(path)) return found;
    }
    return nullptr;
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    for (SceneObject* root : Scenes::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            // `ForEachInTree` can't be stopped early, so the test of `found` is what keeps the
            // first match from being replaced by later ones.
            if (!found && object.IsActive() && object.Tag() == tag) found = object;
        });
    }
    return found;
}

}  // namespace engine
