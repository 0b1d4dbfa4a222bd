#pragma once
#include <string>

/// A shooting spot, by its scene and the path of its object there.
struct Spot {
    std::string scene;
    std::string path;
    int enemies = 0;
};

struct LevelSurvey {
    std::string slowestLevel;
    double slowestLoadMilliseconds = 0;
    int levels = 0;
    Spot busiest;  ///< The spot with the most enemies; the first of those in build order.
};

/// Loads every level as a launch does, after the splash, timing each up to its first frame.
LevelSurvey SurveyLevels();
