#pragma once
#include "bench/levels.h"
#include "bench/samples.h"
#include "engine/render/draw_stats.h"

/// The frames of one spot's fight, from entering it to clearing it, played by the gunner.
struct Fight {
    Samples milliseconds;            ///< Of each frame.
    Samples heapAllocations;         ///< In each frame.
    double libraryMilliseconds = 0;  ///< Inside the physics and navigation libraries, in all of them.
    engine::DrawStats heaviest;      ///< When drawn: the most draw calls and triangles of any frame.
};

/// Without drawing, over several seeds.
Fight SimulateFight(const Spot& spot);
/// Each frame drawn offscreen at 540×960, its time taking in the simulation and the drawing.
Fight DrawFight(const Spot& spot);

/// The median frame, without drawing, with that many enemies alive and fighting at the spot.
struct Crowded {
    int enemies = 0;  ///< Alive at the end.
    double milliseconds = 0;
};
/// Two crowds, each played several times in turn with the other; the median of those medians for each.
struct CrowdComparison {
    Crowded few, many;

    double Ratio() const { return many.milliseconds / few.milliseconds; }
};
CrowdComparison CompareCrowds(const Spot& spot, int fewEnemies, int manyEnemies);
