#include <fmt/core.h>

#include <cstdlib>

#include "bench/dispatch.h"
#include "bench/fight.h"
#include "bench/heap_count.h"
#include "bench/levels.h"
#include "bench/reruns.h"
#include "bench/table.h"

// Every block that anything takes from the heap passes through here: the game's own and the
// libraries'. The allocator itself is the system's.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) noexcept {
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

usage: bench

Prints a table, and as its last line the same figures as one JSON object.
)";

constexpr int kFewEnemies = 10, kManyEnemies = 100;

void Measure() {
    Table table;
    const auto progress = [](std::string_view step) { fmt::print(stderr, "bench: {}\n", step); };

    progress("dispatch");
    const DispatchCost dispatch = MeasureDispatch();
    table.Add("dispatch_ratio", dispatch.Ratio(), 3, 2, "Frame sent to 10,000 components, against a bare loop");
    table.Note(fmt::format("dispatch: {:.1f} us a round through the engine, {:.1f} us bare",
                           dispatch.engineMicroseconds, dispatch.bareMicroseconds));

    progress("levels");
    const LevelSurvey levels = SurveyLevels();
    const Spot& spot = levels.busiest;
    table.Note(fmt::format("the fight: {} at {}, {} enemies", spot.scene, spot.path, spot.enemies));

    progress("the fight, simulated");
    const Fight fight = SimulateFight(spot);
    table.Add("sim_ms_median", fight.milliseconds.Median(), 1, 3, "a frame of the fight without drawing");
    table.Add("sim_ms_p99", fight.milliseconds.Quantile(0.99), 3, 3, "");
    table.Add("sim_over_libraries", fight.milliseconds.Total() / fight.libraryMilliseconds, 3, 2,
              "that, against its time inside physics and navigation");
    table.Add("allocations_median", fight.heapAllocations.Median(), 0, 0, "heap blocks taken in a frame of it");
    table.Note(fmt::format("simulated: {} frames, {:.3f} ms the slowest; {:.0f} allocations at the 90th percentile",
                           fight.milliseconds.Count(), fight.milliseconds.Largest(),
                           fight.heapAllocations.Quantile(0.9)));

    progress("crowds");
    const Crowded few = CrowdFight(spot, kFewEnemies), many = CrowdFight(spot, kManyEnemies);
    table.Add("scaling_ratio", many.milliseconds / few.milliseconds, 11, 2,
              "a frame without drawing: 100 enemies alive against 10");
    table.Note(fmt::format("crowds: {:.3f} ms with {} alive, {:.3f} ms with {}", few.milliseconds, few.enemies,
                           many.milliseconds, many.enemies));

    progress("first frame");
    const double firstFrame = Reruns::MeasureFirstFrame();

    progress("the fight, drawn");
    const Fight drawn = DrawFight(spot);

    table.Add("level_load_ms", levels.slowestLoadMilliseconds, 200, 1, "the slowest level, to its first frame");
    table.Note(fmt::format("slowest level: {}", levels.slowestLevel));
    table.Add("first_frame_ms", firstFrame, 500, 1, "from starting a process to its first drawn frame");
    table.Add("frame_ms_median", drawn.milliseconds.Median(), 16.7, 2, "the fight drawn at 540x960, by the CPU");
    table.Note(fmt::format("drawn: {} frames, {:.2f} ms at the 99th percentile", drawn.milliseconds.Count(),
                           drawn.milliseconds.Quantile(0.99)));
    table.Print();
}

}  // namespace

int main(int count, char** arguments) {
    const std::string_view mode = count > 1 ? arguments[1] : "";
    try {
        if (mode == Reruns::kFirstFrame) {
            Reruns::DrawFirstFrame();
        } else if (mode == Reruns::kLongRun) {
            Reruns::PlayLongRun();
        } else if (mode.empty()) {
            Measure();
        } else {
            fmt::print("{}", kUsage);
            return mode == "--help" ? 0 : 2;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
