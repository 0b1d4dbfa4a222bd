/*
 * Turns a scene file into a tree of objects apart from the world, and swaps that tree in once it
 * is complete. `Advance` drives the work: a requested scene is loaded whole within one call, while
 * a background load takes one `Step` per call until its `standIn` exists and activation is
 * allowed. An error during those steps therefore leaves the present scene in place.
 */
#include "engine/scene/scene_loader.h"

#include "engine/content/asset_library.h"
#include "engine/content/content_files.h"
#include "engine/content/tree_builder.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void SceneLoader::Load::Step() {
    constexpr size_t kPreparingSteps = 8;
    const std::string file = "scenes/" + name + ".json";
    if (!_json) {
        _json = ParseContentFile(file);
        return;
    }
    const Reader::Context context{.place = file + ":"};
    const Reader scene(*_json, context);
    const Reader objects = scene.Member("objects");
    if (_json->Keys().size() > 1) scene.Fail("a scene has only \"objects\"");

    const std::vector<Reader> items = objects.Items();
    if (_objectsPrepared < items.size()) {
        // The last + 1 keeps a short list moving: 20 objects go 3 at a time in 7 steps, and 3
        // objects go one at a time.
        const size_t end = std::min(items.size(), _objectsPrepared + items.size() / kPreparingSteps + 1);
        for (; _objectsPrepared < end; ++_objectsPrepared) {
            const Reader& item = items[_objectsPrepared];
            if (item.Has("template")) Use<AssetLibrary>().ResolveNested(item.Member("template"));
        }
        _progress = kReady * static_cast<float>(end) / static_cast<float>(items.size() + 1);
        return;
    }
    Use<AssetLibrary>().BuildForNextScene([&] { standIn = TreeBuilder::BuildScene(objects); });
    _progress = kReady;
}

void SceneLoader::OpenNow(const std::string& name) {
    auto load = std::make_unique<Load>(name);
    while (!load->standIn) load->Step();
    _load.reset();
    Activate(std::move(load));
}

Ref<SceneLoad> SceneLoader::BeginInBackground(std::string name) {
    _load = std::make_unique<Load>(std::move(name));
    return _load.get();
}

void SceneLoader::Advance() {
    try {
        if (_requested) {
            // The request is cleared before the load starts, so one that fails is not tried again
            // on the next call.
            OpenNow(*std::exchange(_requested, {}));
        } else if (_load && !_load->standIn) {
            _load->Step();
        } else if (_load && _load->IsActivationAllowed()) {
            Activate(std::move(_load));
        }
    } catch (const std::exception& error) {
        _load.reset();
        LogError("{}", error.what());
    }
}

void SceneLoader::Activate(std::unique_ptr<Load> load) {
    World& world = Use<World>();
    world.DestroyScene();
    // Set before `AdmitScene`, so that code run while the objects enter already reads the new name
    // from `ActiveName`.
    _activeName = load->name;
    Use<AssetLibrary>().OnSceneSwitched();
    world.AdmitScene(*load->standIn);
    Use<AssetLibrary>().ReleaseUnused();
    world.Broadcast(&Component::OnSceneLoaded);
    _loaded.Raise();
}

}  // namespace engine
