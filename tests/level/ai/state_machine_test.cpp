/*
 * Builds small state machines and AI scenes from inline JSON, steps them through simulated time
 * and checks which state, target or enemy results. Control follows one path: add the content, run
 * frames so that it starts, fire a transition or event by hand, run on, then look the components
 * up again. Current() searches the live scene, so a test that uses it should hold one
 * StateMachine.
 */
#include "level/ai/ai_manager.h"
#include "level/ai/debugger.h"
#include "level/ai/target.h"
#include "level/ai/transitions.h"
#include "level/arena.h"

namespace {

std::string Current() { return TestGame::Find<StateMachine>()->CurrentState()->Object().Name(); }

/// A is left for B by a delay of 1 s, or for C by a peek of 0.5 s.
constexpr std::string_view kMachine =
    R"({"name": "M", "components": {"StateMachine": {"_initialState": "A"}}, "children": [
  {"name": "A", "components": {"State": {"_transitions": [".:DelayTransition", ".:PeekTransition"], "_subStates": ["."]},
     "DelayTransition": {"_delay": 1, "_nextState": "../B"}, "PeekTransition": {"_delay": 0.5, "_nextState": "../C"},
     "SubState": {}}},
  {"name": "B", "components": {"State": {}}},
  {"name": "C", "components": {"State": {}}}]})";

// Both waits run from their own start. A peek at 0.2 s is due at 0.7 s, ahead of the delay's 1 s,
// so C wins; one at 0.7 s is due at 1.2 s, so B wins.
TEST(StateMachine, TheFirstTransitionToFireWins) {
    for (const auto& [peekAt, expected] : {std::pair(0.2f, "C"), {0.7f, "B"}}) {
        TestGame game;
        game.Add(kMachine);
        // Subscribed before the first frame, because the expected 2 entries are A itself and the
        // one state that follows it.
        EventCounter entries(game.Find<StateMachine>()->OnStateChanged);
        game.RunSeconds(peekAt);
        EXPECT_TRUE(game.Find<SubState>()->IsEntered());
        game.Find<PeekTransition>()->Transit();
        // Long enough for the losing transition to come due as well; a third entry would show that
        // it still fired after A was left.
        game.RunSeconds(2);
        EXPECT_EQ(Current(), expected);
        EXPECT_EQ(entries.Count(), 2);
        EXPECT_FALSE(game.Find<SubState>()->IsEntered());
    }
}

// At scale 0 three seconds don't use up the 1 s delay. At scale 0.1 only 0.11 s of scaled time
// passes in 1.1 s, yet the delay ends, so it counts unscaled time and stops only for a full pause.
TEST(StateMachine, DelaysIgnoreSlowMotionButStandStillInAPause) {
    TestGame game;
    game.Add(kMachine);
    engine::Time::SetScale(0);
    game.RunSeconds(3);
    EXPECT_EQ(Current(), "A");
    engine::Time::SetScale(0.1f);
    game.RunSeconds(1.1f);
    EXPECT_EQ(Current(), "B");
}

// The null comes first in the list and the real transition second. That one is entered with its
// state, but its Transit() leaves the machine in A.
TEST(StateMachine, TransitionsBehindAnEmptyEntryAreEnteredButNotHeard) {
    TestGame game;
    game.Add(R"({"name": "A", "children": [{"name": "B", "components": {"State": {}}}], "components": {
      "StateMachine": {"_initialState": "."}, "State": {"_transitions": [null, "."]}, "PublicTransition": {"_nextState": "B"}}})");
    game.RunFrames();
    game.Find<PublicTransition>()->Transit();
    EXPECT_TRUE(game.Find<PublicTransition>()->IsEntered());
    EXPECT_EQ(Current(), "A");
}

// A draw takes the first additional state whose upper bound it doesn't exceed: up to and including
// 0.3 gives B, up to 0.6 gives C, and anything above, even past the last weight of 0.9, falls to
// _nextState, A.
TEST(WeightDecisionTransition, WeightsAreThresholds) {
    TestGame game;
    game.Add(
        R"({"name": "Task", "components": {"StateMachine": {"_initialState": "."}, "TaskState": {"_transitions": ["."]},
        "WeightDecisionTransition": {"_taskState": ".", "_nextState": "A", "_additionalStates": ["B", "C"],
                                     "_weights": [0, 0.3, 0.6, 0.9], "_withDelay": true, "_delay": 0.5}},
      "children": [{"name": "A", "components": {"State": {}}}, {"name": "B", "components": {"State": {}}},
                   {"name": "C", "components": {"State": {}}}]})");
    for (const auto& [draw, expected] :
         {std::pair(0.0f, "B"), {0.3f, "B"}, {0.31f, "C"}, {0.6f, "C"}, {0.61f, "A"}, {1, "A"}}) {
        EXPECT_EQ(game.Find<WeightDecisionTransition>()->Choose(draw)->Object().Name(), expected) << draw;
    }
    game.RunFrames();
    // Completion starts the 0.5 s delay: 0.4 s later Task is still current, at 0.6 s it has been
    // left. The target depends on the draw, so only the leaving is checked.
    game.Find<TaskState>()->SendTaskCompletionCallback();
    game.RunSeconds(0.4f);
    EXPECT_EQ(Current(), "Task");
    game.RunSeconds(0.2f);
    EXPECT_NE(Current(), "Task");
}

TEST(DebugSettings, ATopicIsIgnoredOnlyWhenListedAndSwitchedOff) {
    DebugSettings settings;
    settings.AddIgnore("walk");
    settings.AddIgnore("walk");
    // An ASSERT, because the next lines index the first element.
    ASSERT_EQ(settings.Ignores.size(), 1u);
    EXPECT_FALSE(settings.ContainsIgnore("walk"));
    settings.Ignores[0].enabled = false;
    EXPECT_TRUE(settings.ContainsIgnore("walk"));
    EXPECT_FALSE(settings.ContainsIgnore("shoot"));
}

// One takes the Eyes that the arena's TargetSetter names, while Two's testing target overrides
// them with One. Groups are indexed from 0, so 1 wakes Two alone; -1 and 2 lie outside the two
// structs and must do nothing.
TEST(AIManager, WakesGroupsOfEnemiesThatTookTheTarget) {
    Arena game;
    game.Add(R"([
      {"name": "Boss", "components": {"AIManager": {"_structs": [{"entities": ["/One"]}, {"entities": ["/Two"]}]}}},
      {"name": "One", "template": "enemies/gunman", "position": [-2, 0, 10]},
      {"name": "Two", "template": "enemies/gunman", "position": [2, 0, 10],
       "set": {"TargetSetup": {"_isTesting": true, "_testingTarget": "/One"}}}])");
    game.RunFrames();
    EXPECT_EQ(game.Find<ITargetHandler>("One")->Target()->Name(), "Eyes");
    EXPECT_EQ(game.Find<ITargetHandler>("Two")->Target()->Name(), "One");

    for (const int group : {-1, 1, 2}) game.Find<AIManager>("Boss")->OnWaypointAchieved(group);
    game.RunSeconds(1.5f);
    EXPECT_TRUE(game.Find<State>("One/**/Asleep")->IsEntered());
    EXPECT_FALSE(game.Find<State>("Two/**/Asleep")->IsEntered());
}

TEST(Spawner, CreatesItsEnemiesThreeSecondsApartAndTheyFindTheTarget) {
    Arena game;
    game.Add(R"({"position": [0, 0, 10],
                 "components": {"Spawner": {"_enemyPrefab": "enemies/gunman", "_numberOfAllEnemies": 2}}})");
    // The rows share one game, so their times add up: one enemy at 2.9 s, the second by 3.1 s, and
    // still two at 7.1 s, since the total is capped at 2.
    for (const auto& [seconds, count] : {std::pair(2.9f, 1u), {0.2f, 2u}, {4, 2u}}) {
        game.RunSeconds(seconds);
        EXPECT_EQ(engine::FindAllInScene<AIEntity>().size(), count);
    }
    EXPECT_TRUE(engine::FindAllInScene<ITargetHandler>().back()->Target());
}

}  // namespace
