#pragma once
#include <string>

/// The most that any frame of a whole game asked of the graphics processor.
struct DrawingSurvey {
    int drawCalls = 0;
    std::string drawCallsWhere;  ///< The scene of that frame.
    int triangles = 0;
    std::string trianglesWhere;
    int framesDrawn = 0;
};

/// Plays from the splash through every level and the screens between them, drawing some of the frames.
DrawingSurvey SurveyDrawing(int levels);
