/*
 * Turns the command line into a plan and the options of a virtual game, plays the plan once, and
 * prints the report. Play returns whether the run passed, and main makes the exit status of that.
 * Errors thrown on the way, from parsing to playing, end in the one handler in main.
 */
#include <fmt/core.h>

#include <limits>

#include "app/command_line.h"
#include "playtest/playtest.h"

namespace {

constexpr const char* kUsage = R"(Plays Holdfire on a virtual clock, by pointer input alone.

usage: playtest [options]
  --data-dir DIR   the saves to play on from (default: a fresh install, thrown away afterwards)
  --content DIR    the content folder
  --seed N         of the game's and the player's random numbers (1)
  --policy P       win (default), idle, hostage, revive or monkey
  --levels N       how many to win (1)
  --frames N       how long the monkey plays (3600)
  --fps N          frames a second (60)
  --scene NAME     start there instead of at the splash
  --shots DIR      write a PNG at each notable moment
  --sheets DIR     write a PNG for each switch of a level's view between the hero's back and his own
                   eyes: every frame from just before it to 1.5 s after, a quarter of the window's
                   size, ten to a row (with --fps 30, each frame is a thirtieth of a second)
  --window WxH     the size of those pictures (540x960)

The last line is a JSON report. The exit status is 0 when the policy reached its end with no error logged.
)";

constexpr int kMost = std::numeric_limits<int>::max();

Playtest::Policy PolicyNamed(const std::string& name) {
    using enum Playtest::Policy;
    const std::map<std::string, Playtest::Policy> policies = {
        {"win", Win}, {"idle", Idle}, {"hostage", Hostage}, {"revive", Revive}, {"monkey", Monkey}};
    // Tested first so that a wrong name gives a message about usage and not the out_of_range that
    // at() would throw.
    if (!policies.contains(name)) throw UsageError(fmt::format("unknown policy '{}' (try --help)", name));
    return policies.at(name);
}

bool Play(const CommandLine& options) {
    // Read before the game is built, so an unknown policy is reported without launching anything.
    const Playtest::Plan plan{
        .policy = PolicyNamed(options.Text("--policy", "win")),
        .levels = options.Number("--levels", 1, 1, kMost),
        .frames = options.Number("--frames", 3600, 1, kMost),
        .seed = static_cast<uint64_t>(options.Number("--seed", 1, 0, kMost)),
        .firstScene = options.Text("--scene"),
        .shotsFolder = options.Text("--shots"),
        .sheetsFolder = options.Text("--sheets"),
        .printsProgress = true,
    };
    VirtualGame game({
        .contentFolder = options.Text("--content"),
        .dataFolder = options.Text("--data-dir"),
        .seed = plan.seed,
        .framesPerSecond = options.Number("--fps", 60, 1, 1000),
        .windowSize = options.Size("--window", {540, 960}),
    });
    // The Playtest keeps a reference to the game and is gone at the end of this statement, while
    // the report is a value of its own.
    const Playtest::Report report = Playtest(game, plan).Run();
    // Printed before the JSON, which has to remain the last line for whoever parses the output.
    if (!report.failure.empty()) fmt::print("failed: {}\n", report.failure);
    fmt::print("{}\n", report.ToJson());
    return report.Passed();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // The first argument is the program's name and is skipped. The first list holds the
        // options read with a value in Play, the second those that are only present or absent.
        // Built inside the try block, so that what it throws is printed as well.
        const CommandLine options({arguments + 1, arguments + count},
                                  {"--data-dir", "--content", "--seed", "--policy", "--levels", "--frames", "--fps",
                                   "--scene", "--shots", "--sheets", "--window"},
                                  {"--help"});
        if (!options.Has("--help")) return Play(options) ? 0 : 1;
        fmt::print("{}", kUsage);
        return 0;
    } catch (const std::exception& error) {
        // Any standard exception ends here, not just a mistake in the options: a game that throws
        // while launching gives the same status.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return kUsageExitStatus;
    }
}
