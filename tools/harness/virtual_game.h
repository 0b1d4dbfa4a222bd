#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_source.h"
#include "engine/platform/clock.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"

/// A folder that is deleted with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// The real game on the virtual clock, with scripted input: what tests and tools drive.
class VirtualGame : public engine::Tracked {
public:
    struct Options {
        std::string contentFolder = {};  ///< Empty for the shipped content.
        std::string dataFolder = {};     ///< Empty for a temporary one.
        uint64_t seed = 1;
        int framesPerSecond = 60;
        bool gizmos = false;
        std::pair<int, int> windowSize = {540, 960};  ///< Pixels of a screenshot.
        /// Registers types beyond the game's own.
        std::function<void(engine::TypeRegistry&)> types = {};
        /// Adds or replaces parts of the platform, at every launch.
        std::function<void(engine::Platform&)> platform = {};
    };

    /// Begins in an empty scene.
    explicit VirtualGame(Options options);
    ~VirtualGame() override;

    /// Quits and launches again on the same data folder, in an empty scene.
    void Restart();
    void OpenScene(const std::string& name) { _application->OpenScene(name); }

    void RunFrames(int count = 1);
    /// Real seconds, rounded to whole frames.
    void RunSeconds(float seconds);
    /// False when it hasn't come true in that many real seconds.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);
    /// Presses, releases, and runs the frames in which the game sees both.
    void Tap(engine::Vec2 position);

    /// Offscreen, and opened on first use. It draws only when it is asked to.
    engine::Window& Window();
    engine::Bitmap Screenshot() { return Window().Capture(); }

    engine::ScriptedInput& Input() { return *_input; }
    engine::VirtualClock& Clock() { return *_clock; }
    const std::string& DataFolder() const { return _options.dataFolder; }

    /// What has been logged so far; a caller may clear them.
    std::vector<std::string>& Errors() { return _errors; }
    std::vector<std::string>& Warnings() { return _warnings; }

protected:
    void Quit() { _application.reset(); }

private:
    void Launch();

    Options _options;
    std::unique_ptr<TemporaryFolder> _temporaryData;
    engine::TypeRegistry _types;
    std::shared_ptr<engine::VirtualClock> _clock = std::make_shared<engine::VirtualClock>();
    std::shared_ptr<engine::ScriptedInput> _input = std::make_shared<engine::ScriptedInput>();
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::Application> _application;
};
