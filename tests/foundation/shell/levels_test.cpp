/*
 * Drives level order, saved progress, loading, pausing and the on-screen console through small
 * scenes written to a temporary folder before each test. Wins and load requests go through the
 * shell's own components. The results are read back from the "@level" record, the active scene
 * index and the objects in the scene. Splash takes index 0, so the scene named N also has index N,
 * and the expected numbers rely on that. Requests only start a load, so a test must run frames,
 * usually through AwaitLoad, before it looks at the new scene.
 */
#include <filesystem>
#include <fstream>

#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "foundation/shell/activation_timer.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_conditions.h"
#include "foundation/shell/level_controls.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "foundation/shell/screen_debugger.h"
#include "foundation/shell/splash_preloader.h"
#include "foundation/shell/time_controller.h"
#include "support/test_game.h"

using engine::Scenes::ActiveIndex;
using Saves::SaveSystem;
using Record = LevelManagement::LevelIndexesData;

namespace {

/// A splash and the levels "1" to "5", played in the patterns [1, 2, 3] and [4, 5].
class Levels : public testing::Test {
protected:
    // Runs while `game` is being constructed, so it may use `_content` but nothing that the game
    // provides.
    std::string WriteContent() const {
        std::filesystem::create_directory(_content.Path() + "/scenes");
        const auto write = [this](const std::string& name, const char* text) {
            std::ofstream(_content.Path() + "/" + name + ".json") << text;
        };
        write("game", R"({"scenes": ["Splash", "1", "2", "3", "4", "5"]})");
        // "Unbuilt" is not in the scene list of "game", so it must drop out and leave 1, 2, 3 as
        // the first pattern. The two patterns also use the two ways of giving levels, by scene
        // name and by index.
        write("order", R"({"components": {"LevelManagement": {"_patterns": [
            {"_settings": [{"scenes": ["1", "2"]}, {"scenes": ["Unbuilt", "3"]}]}, {"Indexes": [4, 5]}]}}})");
        // The "order" template goes into the splash and into each level, so every scene carries
        // the same patterns.
        write("scenes/Splash", R"({"objects": [{"template": "order", "components": {
            "CanvasGroup": {"alpha": 0}, "SplashPreloader": {"_canvasGroup": ".", "_levelManagement": "."}}}]})");
        for (int level = 1; level <= 5; ++level) {
            write("scenes/" + std::to_string(level), R"({"objects": [{"template": "order",
                "components": {"LevelTransition": {"_transitionDuration": 0.4}, "TimeController": {}, "LevelManager": {},
                    "LevelChanger": {}, "Text": {}, "ActivationTimerView": {"_timerText": "."}, "LevelNumber": {"Text": "."}},
                "set": {"LevelManagement._levelTransition": "."}}]})");
        }
        return _content.Path();
    }

    // The instance is dereferenced unchecked, so a LevelManagement must already have been opened
    // or added.
    static LevelManagement& Manager() { return *LevelManagement::Instance(); }

    // The 0.6 s outlast the 0.4 s transition of the level scenes, so the test starts with the
    // cover gone.
    void Play(const std::string& scene) {
        game.OpenScene(scene);
        game.RunSeconds(0.6f);
    }

    /// Returns the real seconds that it took.
    float AwaitLoad() {
        // Measured in real time, since several tests leave the game's time scale at or near zero.
        // The count starts here too, so a load that ended before the call is not mistaken for the
        // awaited one.
        const float asked = engine::Time::RealNow();
        const EventCounter loads(engine::Scenes::Loaded());
        EXPECT_TRUE(game.RunUntil([&] { return loads.Count() > 0; }, 5));
        return engine::Time::RealNow() - asked;
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before
    // `game` calls WriteContent, and must outlive the game that reads from it.
    TemporaryFolder _content;
    TestGame game{{.contentFolder = WriteContent()}};
};

TEST_F(Levels, WinsWalkThePatternsAndRepeatTheLast) {
    Play("1");
    // Each record holds the scene, the running level number and the pattern's place. After scene 5
    // the last pattern repeats: the number goes on to 6 and the place to 2, while the scene goes
    // back to 4.
    for (const Record& expected : {Record{2, 2, 0}, {3, 3, 0}, {4, 4, 1}, {5, 5, 1}, {4, 6, 2}}) {
        EventManager::StartLevel();
        EventManager::SendWinLevel();
        // The win alone must already have saved the next level, before that level is loaded.
        EXPECT_EQ(SaveSystem::Load("@level", Record()), expected);
        Manager().LoadNextLevel();
        AwaitLoad();
        EXPECT_EQ(ActiveIndex(), expected.current);
    }
}

TEST_F(Levels, ARecordThatDoesNotFitIsRepairedFromItsLevelNumber) {
    // The level number decides the rest. Level 5 is the second of [4, 5], so scene 5 in pattern 1.
    // A number below 1 becomes 1. From level 4 on, the pattern is 1 + (level - 4) / 2, so
    // 1'000'000'000 gives 499'999'999 with remainder 0, which is scene 4. The fourth field is kept
    // at 7 but raised from 0 to 1.
    const struct {
        Record saved, repaired;
    } cases[] = {{{9, 5, 0, 7}, {5, 5, 1, 7}},
                 {{1, -3, 4, 0}, {1, 1, 0, 1}},
                 {{-1, 1'000'000'000, -2}, {4, 1'000'000'000, 499'999'999}}};
    for (const auto& [saved, repaired] : cases) {
        SaveSystem::Save(saved, "@level");
        game.OpenScene("1");
        Manager().Save();
        EXPECT_EQ(SaveSystem::Load("@level", Record()), repaired);
    }
}

TEST_F(Levels, AWinThatLeadsPastScene33StartsOver) {
    // Level 3 is the first of the second pattern, [33, 34], so this record fits and is not
    // repaired. The win would lead to scene 34, so the order begins again at scene 1, level 1, and
    // only the fourth field, 8, stays.
    SaveSystem::Save(Record{33, 3, 1, 8}, "@level");
    game.Add(R"({"components": {"LevelManagement": {"_patterns": [{"Indexes": [1, 2]}, {"Indexes": [33, 34]}]}}})");
    EventManager::SendWinLevel();
    EXPECT_EQ(SaveSystem::Load("@level", Record()), (Record{1, 1, 0, 8}));
}

TEST_F(Levels, NamesReachOnePatternEitherWay) {
    const auto names = [this](int runningLevel) {
        // Only the level number is set; the scene and the pattern have to follow from it.
        SaveSystem::Save(Record{.constant = runningLevel}, "@level");
        game.OpenScene("1");
        std::string all;
        for (int level = 0; level <= 8; ++level) all += Manager().GetLevelName(level) + ",";
        return all;
    };
    // Level 2 is in the first pattern, so names reach through the second, to level 5. Level 4 is
    // in the second, so they also reach the first repeat, levels 6 and 7. Level 0 and those beyond
    // reach give an empty name, which leaves just its comma.
    EXPECT_EQ(names(2), ",1,2,3,4,5,,,,");
    EXPECT_EQ(names(4), ",1,2,3,4,5,4,5,,");
}

TEST_F(Levels, LoadsWrapRoundAndStepThroughTheOrder) {
    Play("1");
    // Both requests are made before another frame runs, and a single load, of the last scene, has
    // to come of them.
    game.Find<LevelChanger>()->Prev();
    game.Find<LevelManager>()->LoadScene(0);
    AwaitLoad();
    EXPECT_EQ(ActiveIndex(), 5);
    // One past the last level wraps to scene 1, not to the splash at index 0.
    Manager().LoadLevelIndex(6);
    AwaitLoad();
    EXPECT_EQ(ActiveIndex(), 1);

    game.Find<LevelChanger>()->Next();
    AwaitLoad();
    game.Find<LevelNumber>()->ChangeLevelText();
    EXPECT_EQ(game.Find<engine::Text>()->GetText(), "LEVEL 2");
    game.Find<LevelChanger>()->Prev();
    AwaitLoad();
    // Stepping forward and back moves the saved record along with the scene.
    EXPECT_EQ(SaveSystem::Load("@level", Record()), (Record{1, 1, 0}));
}

TEST_F(Levels, TheLastLevelIsInReachHoweverManyScenesComeFirst) {
    // With `_exception` at 2 the levels are scenes 2 to 5. There are only four of them, yet index
    // 5 must load. Index 1 lies before the first and wraps to 5; index 6 lies past the last and
    // wraps to 2.
    for (const auto& [asked, loaded] : {std::pair{5, 5}, {1, 5}, {6, 2}}) {
        game.Restart();
        game.Add(R"({"components": {"LevelManagement": {"_exception": 2, "_patterns": [{"Indexes": [2, 3, 4, 5]}]}}})");
        Manager().LoadLevelIndex(asked);
        AwaitLoad();
        EXPECT_EQ(ActiveIndex(), loaded) << asked;
    }
}

TEST_F(Levels, ARestartTakesHalfASecondAndEndsAtNormalSpeedHoweverTimeWasLeft) {
    // Time is stopped, slowed through the side control, or slowed behind the back of a disabled
    // controller.
    const std::function<void(TimeController&)> endings[] = {
        [](auto& time) { time.ChangeTime(0); },
        [](auto& time) { time.SideControlChangeTime(0.05f); },
        [](auto& time) { time.Disable(), engine::Time::SetScale(0.1f); },
    };
    for (const auto& slowDown : endings) {
        Play("1");
        // Counted from here, so that opening the scene adds nothing.
        const EventCounter restarts(EventManager::onLevelRestarted);
        slowDown(*TimeController::Instance());
        game.Find<LevelManager>()->Restart();
        // Neither stopping time again nor asking for level 3 may hold up or replace the restart
        // under way: scene 1 must still come up, after half a second.
        TimeController::Instance()->ChangeTime(0);
        Manager().LoadLevelIndex(3);

        EXPECT_NEAR(AwaitLoad(), 0.5f, 0.05f);
        EXPECT_EQ(ActiveIndex(), 1);
        EXPECT_EQ(restarts.Count(), 1);
        EXPECT_EQ(engine::Time::Scale(), 1);
        // The physics step is checked as well as the scale, since a step left altered would
        // outlast the slow motion.
        EXPECT_EQ(engine::Time::FixedStep(), engine::Time::kDefaultFixedStep);
    }
}

TEST_F(Levels, TheCoverHidesANewSceneFromItsFirstPictureAndStopsThePointer) {
    game.OpenScene("1");
    const auto cover = game.Find<engine::Image>("Transition Canvas");
    // Checked before any time is run, because a cover that became opaque a frame late would let
    // the new scene flash up.
    EXPECT_EQ(cover->GetColor().a, 1);
    // 0.3 s is within the 0.4 s fade, so the cover is still there to catch the pointer.
    game.RunSeconds(0.3f);
    EXPECT_EQ(engine::Interface::HitAt({500, 500}), &cover->Object());

    // A load asked for while it is still clearing must not be uncovered by that fade.
    Manager().ReloadLevel();
    // The first fade would have ended 0.1 s into this wait. The cover must be opaque at its end,
    // with the reload still to come.
    game.RunSeconds(0.45f);
    EXPECT_TRUE(cover->Object().IsActive() && cover->GetColor().a == 1);

    AwaitLoad();
    game.RunSeconds(0.6f);
    EXPECT_FALSE(engine::Interface::HitAt({500, 500}));
}

TEST_F(Levels, TheSplashWaitsForItsGoAheadAndLeadsToTheSavedLevel) {
    SaveSystem::Save(Record{5, 5, 1}, "@level");
    game.OpenScene("Splash");
    // Far longer than the splash needs once allowed, which shows that time alone never starts the
    // load.
    game.RunSeconds(5);
    EXPECT_EQ(ActiveIndex(), 0);

    game.Find<SplashPreloader>()->AllowContinue();
    // The 5 s already spent count towards the title's time, so little is left to wait. Further
    // down the go-ahead comes at once, and the load takes about 2.2 s.
    EXPECT_NEAR(AwaitLoad(), 0.6f, 0.1f);
    EXPECT_EQ(ActiveIndex(), 5);
    game.RunSeconds(1);
    EXPECT_NEAR(ActivationTimer::TotalDuration(), 0.05f, 0.05f);
    // Accepts "0s" or a fraction such as "0.05s", as the exact duration varies.
    EXPECT_THAT(game.Find<engine::Text>()->GetText(), testing::MatchesRegex("0(\\.[0-9]{1,3})?s"));

    game.Find<LevelManager>()->ToMenu();
    AwaitLoad();
    game.Find<SplashPreloader>()->AllowContinue();
    EXPECT_NEAR(AwaitLoad(), 2.2f, 0.2f) << "a quick load still leaves time to read the title";
}

TEST_F(Levels, ConditionsCompareTheRunningLevel) {
    SaveSystem::Save(Record{3, 3, 0}, "@level");
    game.OpenScene("3");
    // One letter for each of 2, 3 and 4, with the running level 3 on the left of the comparison:
    // "Greater" asks 3 > 2, 3 > 3 and 3 > 4, hence "ynn".
    const struct {
        std::string comparison, against234;
    } cases[] = {{"Equals", "nyn"}, {"Greater", "ynn"},      {"GreaterOrEquals", "yyn"},
                 {"Less", "nny"},   {"LessOrEquals", "nyy"}, {"UnEquals", "yny"}};
    for (const auto& [comparison, expected] : cases) {
        std::string answers;
        for (const int number : {2, 3, 4}) {
            game.Add(fmt::format(R"({{"name": "Check", "children": [{{"name": "Passed"}}], "components": {{
                "LevelIndexCondition": {{"_type": "{0}", "_compareIndex": {2}, "_executionType": "OnLevelStart"}},
                "LevelOrderCondition": {{"_condition": "{1}", "_conditionIndex": {2},
                    "_events": {{"onFail": [{{"target": "Passed", "call": "SetActive", "with": false}}]}}}}}}}})",
                                 comparison, comparison == "UnEquals" ? "NotEquals" : comparison, number));
            const auto condition = game.Find<LevelIndexCondition>();
            condition->onConditionSuccess.Add(&game, [&] { answers += 'y'; });
            condition->onConditionFailed.Add(&game, [&] { answers += 'n'; });
            game.RunFrames();
            // Together these two calls must give one answer, or the string would have more than
            // three letters.
            condition->ManualStart();
            EventManager::StartLevel();
            game.Find<LevelOrderCondition>()->Invoke();
            // "Passed" starts active and is switched off only by onFail, so its state must agree
            // with the other condition's latest letter.
            EXPECT_EQ(game.Object("Check/Passed").IsActive(), answers.ends_with('y'));
            // The object has to be gone before the next round, or Find could return the old
            // condition.
            game.Object("Check").Destroy();
            game.RunFrames();
        }
        EXPECT_EQ(answers, expected) << comparison;
    }
}

TEST_F(Levels, TheConsoleKeepsItsChosenLinesAcrossScenes) {
    constexpr auto kConsole = R"({"components": {"ScreenDebugger": {"_logTypes": 4, "_parent": ".",
        "_screenMessage": {"components": {"Text": {}, "ScreenMessage": {"_text": "."}}}}}})";
    game.Add(kConsole);
    engine::LogWarning("careful");
    engine::Log("chatter");
    game.OpenScene("1");
    // The second console must give way to the first, which still holds the line from before the
    // scene change.
    game.Add(kConsole);
    game.RunFrames();

    const auto lines = [] {
        std::vector<std::string> shown;
        for (const auto& text : ScreenDebugger::Instance()->Object().GetAllInChildren<engine::Text>())
            shown.push_back(text->GetText());
        return shown;
    };
    EXPECT_THAT(lines(), testing::ElementsAre("<color=#0ff>careful</color>"));
    EXPECT_EQ(engine::FindAllInScene<ScreenDebugger>().size(), 1u);

    // No frame runs between clearing and sending, so the old line must not be counted among the
    // children even for a moment.
    ScreenDebugger::Instance()->Clear();
    ScreenDebugger::Instance()->Send("again");
    EXPECT_THAT(lines(), testing::ElementsAre("again"));
    EXPECT_EQ(ScreenDebugger::Instance()->Object().ChildCount(), 1);

    std::string logged;
    // Declared after `logged` and so destroyed before it.
    const engine::Tracked reader;
    engine::LogHook().Add(&reader, [&](std::string_view line, engine::LogType) { logged += line; });
    // Sent before debugging is enabled, so it must leave nothing in `logged`.
    ScreenDebugger::Log("Silent", "line");
    ScreenDebugger::SetDebugEnabled(true);
    ScreenDebugger::Log("Title", "line", engine::Color::Red());
    EXPECT_EQ(logged, "<color=#FF0000>>> Title:</color> line");
}

}  // namespace
