/*
 * Runs the measurements and prints them as a table, or runs one named part, or acts as the second
 * process that `Reruns` starts; `main` chooses by the first argument. The allocation functions are
 * replaced here so that the fight can read `heapAllocations` around each frame. In `Measure` the
 * level survey has to precede the fights and the drawing survey, which take the busiest spot and
 * the number of levels from it.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "bench/dispatch.h"
#include "bench/drawing_survey.h"
#include "bench/fight.h"
#include "bench/heap_count.h"
#include "bench/levels.h"
#include "bench/reruns.h"
#include "bench/table.h"

// Every block that anything takes from the heap passes through here: the game's own and the
// libraries'. The allocator itself is the system's.
extern "C" {
// The C library's own entry points. The replacements below must forward to these, since calling
// `malloc` from them would come straight back here.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
    // Relaxed order is enough, as the count is a plain tally and no other data is published
    // through it. The counter is initialised at compile time, so calls made before `main` find it
    // ready. Nothing in these functions may itself allocate.
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) noexcept {
    // Counts calls and not moves: a block resized in place adds one as well.
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
void* aligned_alloc(size_t alignment, size_t size) noexcept {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
}

namespace {

constexpr const char* kUsage = R"(Measures Holdfire's speed and memory on this machine, on the virtual clock.

usage: bench [PART]

Prints a table, and as its last line the same figures as one JSON object.
With a PART, measures only that and prints its figures: one of
  fight     a frame of the fight, without drawing
  crowds    100 enemies alive against 10
  drawn     the fight drawn at 540x960
  survey    every level and screen drawn, for the heaviest frame
)";

constexpr int kFewEnemies = 10, kManyEnemies = 100;

void Measure() {
    const auto progress = [](std::string_view step) { fmt::print(stderr, "bench: {}\n", step); };
    progress("dispatch");
    const DispatchCost dispatch = MeasureDispatch();
    progress("level loads");
    const LevelSurvey levels = SurveyLevels();
    // Refers into `levels`, which has to stay alive as long as the spot is used.
    const Spot& spot = levels.busiest;
    progress("the fight, simulated");
    const Fight fight = SimulateFight(spot);
    progress("crowds");
    const CrowdComparison crowds = CompareCrowds(spot, kFewEnemies, kManyEnemies);
    progress("first frame");
    // Returns only when the second process has ended, so that process doesn't compete with the
    // drawn fight timed next.
    const double firstFrame = Reruns::MeasureFirstFrame();
    progress("the fight, drawn");
    const Fight drawn = DrawFight(spot);
    // Neither of these is timed, so they may share the machine.
    progress("100 levels, and every level and screen drawn");
    // The second process starts as this is constructed. `Finish` blocks until it ends, so calling
    // it before the survey would make the two run one after the other.
    Reruns::LongRunBeside longRun;
    const DrawingSurvey drawing = SurveyDrawing(levels.levels);
    const Reruns::LongRun memory = longRun.Finish();

    Table table;
    // In each row the target comes first and then the number of decimals: here 2.5 would meet the
    // target of 3, and 3.2 would be marked as a miss.
    table.Add("dispatch_ratio", dispatch.Ratio(), 3, 2, "Frame sent to 10,000 components, against a bare loop");
    table.Add("sim_ms_median", fight.milliseconds.Median(), 1, 3, "a frame of the fight, without drawing");
    table.Add("sim_ms_p99", fight.milliseconds.Quantile(0.99), 3, 3, "");
    // Uses totals because the library time is kept only as a sum over all the frames: 600 ms of
    // frames with 300 ms of it in the libraries gives 2.
    table.Add("sim_over_libraries", fight.milliseconds.Total() / fight.libraryMilliseconds, 3, 2,
              "that, against its time inside physics and navigation");
    table.Add("allocations_median", fight.heapAllocations.Median(), 0, 0, "heap blocks taken in a frame of it");
    // The survey draws one frame in seven, while the drawn fight draws each frame it measures, so
    // either may hold the heavier one.
    table.Add("draw_calls", std::max(drawing.drawCalls, drawn.heaviest.drawCalls), 150, 0,
              "the heaviest frame of any level or screen");
    table.Add("triangles", std::max(drawing.triangles, drawn.heaviest.triangles), 80'000, 0, "");
    table.Add("frame_ms_median", drawn.milliseconds.Median(), 16.7, 2, "the fight drawn at 540x960, on the processor");
    table.Add("level_load_ms", levels.slowestLoadMilliseconds, 200, 1, "the slowest level, to its first frame");
    table.Add("first_frame_ms", firstFrame, 500, 1, "from starting a process to its first drawn frame");
    // There are ten times as many enemies, so a frame whose whole cost grew in step with their
    // number would give 10. The target leaves a tenth above that.
    table.Add("scaling_ratio", crowds.Ratio(), 11, 2, "a frame without drawing: 100 enemies alive against 10");
    table.Add("rss_mb", memory.peakMegabytes, 100, 1, "the most held in 100 levels, without drawing");
    // 82 MB after the 100th level against 80 MB after the 20th would be 2.5 percent.
    table.Add("rss_growth_percent", memory.GrowthPercent(), 5, 1, "from the 20th level won to the 100th");

    table.Note(fmt::format("dispatch: {:.1f} us a round through the engine, {:.1f} us bare",
                           dispatch.engineMicroseconds, dispatch.bareMicroseconds));
    table.Note(fmt::format("the fight: {} at {}, {} enemies", spot.scene, spot.path, spot.enemies));
    table.Note(
        fmt::format("simulated: {} frames over three seeds, {:.3f} ms the slowest; {:.0f} allocations at the "
                    "90th percentile",
                    fight.milliseconds.Count(), fight.milliseconds.Largest(), fight.heapAllocations.Quantile(0.9)));
    table.Note(fmt::format("drawn: {} frames, {:.2f} ms at the 99th percentile; at most {} draw calls and {} triangles",
                           drawn.milliseconds.Count(), drawn.milliseconds.Quantile(0.99), drawn.heaviest.drawCalls,
                           drawn.heaviest.triangles));
    table.Note(fmt::format("whole game drawn: {} frames; the most draw calls in {}, the most triangles in {}",
                           drawing.framesDrawn, drawing.drawCallsWhere, drawing.trianglesWhere));
    table.Note(fmt::format("slowest level: {}", levels.slowestLevel));
    table.Note(fmt::format("crowds: {:.3f} ms with {} alive, {:.3f} ms with {}", crowds.few.milliseconds,
                           crowds.few.enemies, crowds.many.milliseconds, crowds.many.enemies));
    // A playtest that fails in the long run still sends its figures back, so the failure shows up
    // only in this note. A process that exits with an error makes `Finish` throw instead, and no
    // table is printed.
    table.Note(fmt::format("memory: {:.1f} MB after the 20th level, {:.1f} MB after the 100th{}", memory.megabytesAt20,
                           memory.megabytesAt100, memory.failure.empty() ? "" : "; the run failed: " + memory.failure));
    table.Print();
}

/// One part of the table on its own, for working on it; the busiest spot is found first.
bool MeasurePart(std::string_view part) {
    const auto print = [](std::string_view key, double value) { fmt::print("{} {:.3f}\n", key, value); };
    // Handled apart from the others because it needs the number of levels and not the busiest
    // spot.
    if (part == "survey") {
        const DrawingSurvey drawing = SurveyDrawing(SurveyLevels().levels);
        print("draw_calls", drawing.drawCalls);
        print("triangles", drawing.triangles);
        fmt::print("most draw calls in {}, most triangles in {}\n", drawing.drawCallsWhere, drawing.trianglesWhere);
        return true;
    }
    // Unknown names are turned away before the survey, which loads every level and would make a
    // mistyped word slow to answer.
    if (part != "fight" && part != "crowds" && part != "drawn") return false;
    const Spot spot = SurveyLevels().busiest;
    if (part == "fight") {
        const Fight fight = SimulateFight(spot);
        print("sim_ms_median", fight.milliseconds.Median());
        print("sim_ms_p99", fight.milliseconds.Quantile(0.99));
        print("sim_over_libraries", fight.milliseconds.Total() / fight.libraryMilliseconds);
        print("allocations_median", fight.heapAllocations.Median());
        print("allocations_p90", fight.heapAllocations.Quantile(0.9));
    } else if (part == "crowds") {
        const CrowdComparison crowds = CompareCrowds(spot, kFewEnemies, kManyEnemies);
        print("few_ms", crowds.few.milliseconds);
        print("many_ms", crowds.many.milliseconds);
        print("scaling_ratio", crowds.Ratio());
    } else {
        // Only "drawn" can get here, as any other name has returned or been handled above.
        const Fight drawn = DrawFight(spot);
        print("frame_ms_median", drawn.milliseconds.Median());
        print("frame_ms_p99", drawn.milliseconds.Quantile(0.99));
        print("triangles", drawn.heaviest.triangles);
    }
    return true;
}

}  // namespace

int main(int count, char** arguments) {
    // An empty first argument counts as none, and runs the whole table.
    const std::string_view mode = count > 1 ? arguments[1] : "";
    try {
        // In these two modes the result must be the last line on standard output, because that is
        // what the starting process reads.
        if (mode == Reruns::kFirstFrame) {
            Reruns::DrawFirstFrame();
        } else if (mode == Reruns::kLongRun) {
            Reruns::PlayLongRun();
        } else if (mode.empty()) {
            Measure();
        } else if (!MeasurePart(mode)) {
            fmt::print("{}", kUsage);
            // `MeasurePart` refuses "--help" like any unknown name, so both print the usage; only
            // the exit code tells a request for help from a mistake.
            return mode == "--help" ? 0 : 2;
        }
        return 0;
    } catch (const std::exception& error) {
        // Errors go to standard error, which a second run shares with the process that started it.
        // The exit code of 1 is what makes `Rerun::LastLine` throw there.
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
