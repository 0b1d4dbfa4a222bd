/*
 * Runs the game inside the calling process, on a clock whose frame time is fixed by the options.
 * The constructor settles folders, types and frame time once. Launch then builds the application,
 * and Restart destroys it and builds another over the same clock, input and data folder. Time
 * advances only through RunFrames, which the other run methods call, so a duration here is a
 * number of frames and not a wait.
 */
#include "harness/virtual_game.h"

#include <cstdlib>
#include <filesystem>

#include "app/folders.h"
#include "app/game_types.h"
#include "engine/core/log.h"
#include "engine/platform/file_system.h"

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "holdfire-XXXXXX") {
    // The path must end in six X's: mkdtemp overwrites them in place, so _path holds the real name
    // from here on.
    if (!mkdtemp(_path.data())) throw engine::FileError("can't make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code doesn't throw, and an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

VirtualGame::VirtualGame(Options options) : _options(std::move(options)), _types(GameTypes()) {
    if (_options.contentFolder.empty()) _options.contentFolder = DefaultContentFolder();
    if (_options.dataFolder.empty()) {
        // Held by a member declared before _application, so the folder is deleted only after the
        // application is gone.
        _temporaryData = std::make_unique<TemporaryFolder>();
        _options.dataFolder = _temporaryData->Path();
    }
    if (_options.types) _options.types(_types);
    _clock->SetFrameTime(1.0 / _options.framesPerSecond);
    // Added before Launch, so that problems logged while the application starts are collected too.
    engine::ProblemHook().Add(this, [this](std::string_view text, engine::LogType type) {
        (type == engine::LogType::Warning ? _warnings : _errors).emplace_back(text);
    });
    Launch();
}

VirtualGame::~VirtualGame() = default;

void VirtualGame::Restart() {
    Quit();
    Launch();
}

void VirtualGame::Launch() {
    engine::Platform platform;
    // Each launch shares these two objects, so references from Clock() and Input() stay valid over
    // a Restart.
    platform.Provide<engine::Clock>(_clock);
    platform.Provide<engine::InputSource>(_input);
    platform.Provide<engine::FileSystem>(std::make_shared<engine::DiskFileSystem>());
    if (_options.platform) _options.platform(platform);

    const engine::Application::Settings settings{_options.contentFolder, _options.dataFolder, _options.seed,
                                                 _options.gizmos};
    _application = std::make_unique<engine::Application>(settings, std::move(platform), _types);
}

engine::Window& VirtualGame::Window() {
    const auto [width, height] = _options.windowSize;
    if (!_window) _window = std::make_unique<engine::Window>(engine::Window::Settings{"", width, height, true});
    return *_window;
}

void VirtualGame::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _application->RunFrame();
}

// At 60 frames a second, 0.5 s is 30 frames.
void VirtualGame::RunSeconds(float seconds) { RunFrames(engine::RoundToInt(seconds / _clock->FrameTime())); }

bool VirtualGame::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double waited = 0; !condition(); waited += _clock->FrameTime()) {
        if (waited >= limitSeconds) return false;
        RunFrames();
    }
    return true;
}

void VirtualGame::Tap(engine::Vec2 position) {
    _input->Press(position);
    RunFrames(2);
    _input->Release();
    RunFrames(2);
}
