/*
 * Loads the scenes of the build one by one, times each load, and keeps the slowest level and the
 * spot with the most enemies. A scene without a `GameProcess` is loaded but not counted as a
 * level.
 */
#include "bench/levels.h"

#include "bench/samples.h"
#include "engine/scene/scenes.h"
#include "harness/virtual_game.h"
#include "level/director/game_process.h"
#include "level/director/wave_trigger.h"

using namespace engine;

namespace {

void NoteBusiestSpot(Spot& busiest) {
    for (const Ref<WaveTrigger>& spot : FindAllInScene<WaveTrigger>(Inactive::Include)) {
        const int enemies = static_cast<int>(spot->Entities.size() + spot->Enemies.size());
        if (enemies > busiest.enemies) busiest = {Scenes::ActiveName(), spot->Object().Path(), enemies};
    }
}

}  // namespace

LevelSurvey SurveyLevels() {
    std::vector<std::string> scenes;
    {
        const VirtualGame game({});
        // Scene 0 is left out because each launch below opens it first, untimed. The names are
        // gathered in a game of their own, which ends with this block before the others are made.
        for (int index = 1; index < Scenes::Count(); ++index) scenes.push_back(Scenes::NameAt(index));
    }

    LevelSurvey survey;
    for (const std::string& scene : scenes) {
        // Each in a fresh launch, so that none finds its assets loaded by another.
        VirtualGame game({});
        game.OpenScene(Scenes::NameAt(0));
        game.RunFrames();
        const Stopwatch watch;
        game.OpenScene(scene);
        game.RunFrames();  // Where the walkers find their way, baking the navigation round them.
        const double milliseconds = watch.Milliseconds();

        if (!GameProcess::Instance()) continue;
        ++survey.levels;
        // Has to come before the `max` below, after which the two times would be equal and the
        // name never set.
        if (milliseconds > survey.slowestLoadMilliseconds) survey.slowestLevel = scene;
        survey.slowestLoadMilliseconds = std::max(survey.slowestLoadMilliseconds, milliseconds);
        NoteBusiestSpot(survey.busiest);
    }
    return survey;
}
