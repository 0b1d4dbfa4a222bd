/*
 * Starts the game from the command line: `main` parses the options and either prints the help or
 * calls `Play`, which settles the folders and window size, builds the platform services around one
 * window and runs frames until the application quits. Failures travel as exceptions to the single
 * handler in `main`, which prints their text and sets the exit status.
 */
#include <fmt/core.h>

#include <filesystem>
#include <random>

#include "app/command_line.h"
#include "app/folders.h"
#include "app/game_types.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_system.h"
#include "engine/platform/network.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"

namespace {

constexpr const char* kUsage = R"(Holdfire: drag to aim; the weapon fires while you drag.

usage: holdfire [options]
  --data-dir DIR   where saves live (default: ~/.local/share/holdfire)
  --content DIR    the content folder (default: the one near the program)
  --scene NAME     start in this scene instead of the splash
  --window WxH     the window's first size (default: 540x960)
  --gizmos         draw the level designer's helper lines
  --help           print this
)";

// One window object is both the display and the source of input, so the two services share its
// lifetime.
engine::Platform DesktopPlatform(const std::shared_ptr<engine::Window>& window) {
    engine::Platform platform;
    platform.Provide<engine::Display>(window);
    platform.Provide<engine::InputSource>(window);
    platform.Provide<engine::Clock>(std::make_shared<engine::SystemClock>());
    platform.Provide<engine::FileSystem>(std::make_shared<engine::DiskFileSystem>());
    platform.Provide<engine::Network>(std::make_shared<engine::SystemNetwork>());
    platform.Provide<engine::AudioOutput>(engine::OpenAudioDevice());
    return platform;
}

void Play(const CommandLine& options) {
    // A default folder is looked up only when its option is absent. With `--content` given, a
    // program that has no content folder near it still starts.
    const engine::Application::Settings settings{
        .contentFolder = options.Has("--content") ? options.Text("--content") : DefaultContentFolder(),
        .dataFolder = options.Has("--data-dir") ? options.Text("--data-dir") : DefaultDataFolder(),
        .seed = std::random_device()(),
        .gizmos = options.Has("--gizmos"),
    };
    const auto [width, height] = options.Size("--window", {540, 960});
    // Checked before the window is made, so a wrong folder ends in a message without a window
    // flashing up. It also covers a folder named by hand, which has had no check until here.
    if (const std::string first = settings.contentFolder + "/game.json"; !std::filesystem::exists(first)) {
        throw UsageError(fmt::format("{} is missing; name the content folder with --content", first));
    }
    const auto window = std::make_shared<engine::Window>(engine::Window::Settings{"Holdfire", width, height});
    engine::Application application(settings, DesktopPlatform(window), GameTypes());
    application.OpenScene(options.Text("--scene", engine::Scenes::NameAt(0)));
    while (!application.IsQuitting()) application.RunFrame();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // The two pointers form a range that leaves out the program's own name. Names in the first
        // set take a value, those in the second stand alone.
        const CommandLine options({arguments + 1, arguments + count},
                                  {"--data-dir", "--content", "--scene", "--window"}, {"--gizmos", "--help"});
        if (options.Has("--help")) {
            fmt::print("{}", kUsage);
        } else {
            Play(options);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "holdfire: {}\n", error.what());
        return kUsageExitStatus;
    }
}
