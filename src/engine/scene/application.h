#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/type_registry.h"
#include "engine/platform/platform.h"

namespace engine {

/// One run of the game. There is one at a time; a new one starts from a clean slate.
class Application {
public:
    struct Settings {
        std::string contentFolder;
        std::string dataFolder;  ///< Saves and the player's own settings.
        uint64_t seed = 0;
        bool gizmos = false;
    };

    /// `platform` needs a `Clock` and a `FileSystem`. The run begins with an empty scene.
    /// Throws `ContentError` when the content folder has no usable `game.json`.
    Application(Settings settings, Platform platform, const TypeRegistry& types);
    /// Sends `OnQuit`, then destroys everything.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();

    /// Replaces the scene now; not for use inside a frame. Throws `ContentError`.
    void OpenScene(const std::string& name);
    void RunFrame();

    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    const std::string& ContentFolder() const { return _settings.contentFolder; }
    const std::string& DataFolder() const { return _settings.dataFolder; }
    uint64_t Seed() const { return _settings.seed; }
    bool ShowsGizmos() const { return _settings.gizmos; }
    const TypeRegistry& Types() const { return _types; }
    const Platform& Outside() const { return _platform; }

private:
    void ShutDown();

    Settings _settings;
    Platform _platform;
    const TypeRegistry& _types;
    bool _quitting = false;
};

/// The run's implementation of a platform interface; null when it has none.
template <class Interface>
Interface* Outside() {
    return Application::Current().Outside().Find<Interface>();
}

}  // namespace engine
