/*
 * Plays a whole game through `Playtest` with a hook after each frame, and keeps the largest draw
 * call and triangle counts among the frames it draws. The two maxima are kept apart, so they may
 * come from different frames and scenes.
 */
#include "bench/drawing_survey.h"

#include "engine/render/draw_stats.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "playtest/playtest.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kFramesBetweenDrawings = 7;  // Each screen is shown for longer.
// The counts don't depend on the size; the time to draw does.
constexpr std::pair<int, int> kWindowSize = {270, 480};

}  // namespace

DrawingSurvey SurveyDrawing(int levels) {
    VirtualGame game({.framesPerSecond = kFramesPerSecond, .windowSize = kWindowSize});
    DrawingSurvey survey;
    int frame = 0;
    const auto draw = [&] {
        // The count moves on skipped frames too, so with 7 between drawings it is frames 0, 7, 14
        // and so on that are drawn.
        if (frame++ % kFramesBetweenDrawings != 0) return;
        const DrawStats stats = game.Window().Draw();
        ++survey.framesDrawn;
        if (stats.drawCalls > survey.drawCalls) {
            survey.drawCalls = stats.drawCalls;
            survey.drawCallsWhere = Scenes::ActiveName();
        }
        if (stats.triangles > survey.triangles) {
            survey.triangles = stats.triangles;
            survey.trianglesWhere = Scenes::ActiveName();
        }
    };
    Playtest(game, {.levels = levels, .toursScreens = true, .afterFrame = draw}).Run();
    return survey;
}
