#pragma once
#include <string>

#include "bench/rerun.h"

/// What the second runs of the program measure, each in a process of its own.
namespace Reruns {

constexpr std::string_view kFirstFrame = "--first-frame";
constexpr std::string_view kLongRun = "--long-run";

/// Launches a fresh install, draws its first frame, and prints when that was done.
void DrawFirstFrame();
/// Milliseconds from starting a process that does that to the moment it has.
double MeasureFirstFrame();

struct LongRun {
    double peakMegabytes = 0;
    double megabytesAt20 = 0;   ///< After the 20th level won.
    double megabytesAt100 = 0;  ///< After the 100th.
    std::string failure;        ///< Empty when all were won.
    double GrowthPercent() const { return (megabytesAt100 / megabytesAt20 - 1) * 100; }
};

/// Wins 100 levels without drawing, and prints its memory.
void PlayLongRun();
/// Runs that beside this process from now; it ends with `Finish`.
class LongRunBeside {
public:
    LongRun Finish();

private:
    Rerun _rerun{{std::string(kLongRun)}};
};

}  // namespace Reruns
