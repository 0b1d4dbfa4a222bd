/*
 * Holds both sides of the measurements that need a fresh process. `DrawFirstFrame` and
 * `PlayLongRun` run in the started process and print their result as one line, which
 * `MeasureFirstFrame` and `LongRunBeside::Finish` read in the starting one. What is printed and
 * what is read must therefore change together.
 */
#include "bench/reruns.h"

#include <fmt/core.h>

#include "bench/rerun.h"
#include "bench/samples.h"
#include "engine/content/json.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "foundation/shell/event_manager.h"
#include "playtest/playtest.h"

using namespace engine;

namespace Reruns {
namespace {

constexpr int kLongRunLevels = 100;
constexpr int kEarlyLevel = 20;
constexpr int kLongRunFramesPerSecond = 30;  // Half the frames of 60 for the same play; it took 90 s.

// Readings from two processes are subtracted from each other, which works because on Linux the
// steady clock has one starting point for the whole machine.
int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void DrawFirstFrame() {
    VirtualGame game({});
    game.Window();
    game.OpenScene(Scenes::NameAt(0));
    game.RunFrames();
    game.Window().Draw();
    fmt::print("{}\n", SteadyNanoseconds());
}

double MeasureFirstFrame() {
    // Read before the process is made, so that the time to start it is included.
    const int64_t start = SteadyNanoseconds();
    Rerun launch({std::string(kFirstFrame)});
    // Nanoseconds to milliseconds: 250,000,000 becomes 250. The child takes its reading before it
    // shuts down, so its exit isn't in the figure.
    return static_cast<double>(std::stoll(launch.LastLine()) - start) / 1e6;
}

void PlayLongRun() {
    VirtualGame game({.framesPerSecond = kLongRunFramesPerSecond});
    LongRun run;
    int won = 0;
    const Tracked owner;
    EventManager::onLevelWon.Add(&owner, [&] {
        // The increment sits in the first test, which runs on each win, so the second test sees
        // the same count.
        if (++won == kEarlyLevel) run.megabytesAt20 = ResidentMegabytes();
        if (won == kLongRunLevels) run.megabytesAt100 = ResidentMegabytes();
    });
    const Playtest::Report report = Playtest(game, {.levels = kLongRunLevels}).Run();
    // Printed whether the run passed or not, with the reason under "failure". The keys are the
    // ones `Finish` looks up.
    fmt::print("{}\n",
               Json::Object()
                   .Set("peak", PeakResidentMegabytes())
                   .Set("at_20", run.megabytesAt20)
                   .Set("at_100", run.megabytesAt100)
                   .Set("failure", report.Passed() ? "" : fmt::format("{} ({} errors)", report.failure, report.errors))
                   .Dump());
}

LongRun LongRunBeside::Finish() {
    const Json printed = Json::Parse(_rerun.LastLine());
    return {
        .peakMegabytes = printed.Find("peak")->Number(),
        .megabytesAt20 = printed.Find("at_20")->Number(),
        .megabytesAt100 = printed.Find("at_100")->Number(),
        .failure = printed.Find("failure")->Text(),
    };
}

}  // namespace Reruns
