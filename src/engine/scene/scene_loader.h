#pragma once
#include <optional>

#include "engine/scene/scenes.h"
#include "engine/scene/system.h"

namespace engine {

/// Builds the next scene outside the world and, once that has worked, swaps it in.
class SceneLoader : public System {
public:
    const std::string& ActiveName() const { return _activeName; }
    Event<>& Loaded() { return _loaded; }

    /// Throws `ContentError`.
    void OpenNow(const std::string& name);
    void Request(std::string name) { _requested = std::move(name); }
    Ref<SceneLoad> BeginInBackground(std::string name);
    /// Takes a step of the background load, and makes the switch that is due.
    void Advance();
    void Abandon() { _load.reset(); }

private:
    class Load : public SceneLoad {
    public:
        explicit Load(std::string sceneName) : name(std::move(sceneName)) {}

        /// Parses the file, or loads some of its templates, or builds its objects.
        void Step();

        const std::string name;
        std::unique_ptr<SceneObject> standIn;  ///< Set when it is ready.

    private:
        std::optional<Json> _json;
        size_t _objectsPrepared = 0;
    };

    void Activate(std::unique_ptr<Load> load);

    std::string _activeName;
    std::optional<std::string> _requested;
    std::unique_ptr<Load> _load;
    Event<> _loaded;
};

}  // namespace engine
