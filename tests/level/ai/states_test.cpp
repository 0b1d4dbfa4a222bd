/*
 * Enters single AI states by hand on a gunman and measures what they do: where he ends up, how
 * long it takes, which animation plays, what gets hit. OneState splices a JSON fragment into a
 * child object of the actor, and Visit() runs that state from Enter() through its completion to
 * Exit(). With the gunman's Brain inactive, no state machine of his competes for the actor.
 */
#include "engine/animation/animator.h"
#include "level/ai/fight_states.h"
#include "level/ai/move_states.h"
#include "level/arena.h"

using engine::Vec3;

namespace {

// Must match the position written in OneState's JSON, as the expected places are offsets from it.
constexpr Vec3 kStart(0, 0, 10);

/// A gunman whose own brain is switched off, with one state that the test enters by hand.
class OneState : public Arena {
public:
    // The fragment is a bare list of "Name": {...} pairs. It replaces the single {} in the format
    // string; the doubled braces are literal ones. One of its components has to be a TaskState, or
    // Task() finds nothing.
    explicit OneState(std::string_view components) {
        Add(fmt::format(R"({{"name": "Enemy", "template": "enemies/gunman", "position": [0, 0, 10],
            "set": {{"NavAgent.enabled": true}},
            "edit": {{"Actor/Brain": {{"active": false}},
                      "Actor": {{"children": [{{"name": "State", "components": {{ {} }}}}]}}}}}})",
                        components));
        RunFrames(2);
    }

    static engine::SceneObject& Actor() { return Object("Enemy/Actor"); }
    static engine::Ref<TaskState> Task() { return Find<TaskState>("Enemy/Actor/State"); }
    static std::string_view Animation() { return Find<engine::Animator>("Enemy/Actor/Figure")->CurrentStateName(); }

    /// One whole entry; returns how long it took.
    float Visit() {
        const float start = engine::Time::Now();
        // Counts from before Enter(), so a state that completes within that call isn't missed.
        EventCounter completions(Task()->OnTaskCompleted);
        Task()->Enter();
        // After 10 s without completion the test is marked as failed but goes on to Exit(), so the
        // state isn't left entered.
        EXPECT_TRUE(RunUntil([&] { return completions.Count() > 0; }, 10));
        Task()->Exit();
        return engine::Time::Now() - start;
    }
};

TEST(MovingStates, VisitTheirPlacesInTurn) {
    for (
        const std::string_view state :
        {R"("NavMeshMoveState": {"_navMeshMovement": "..", "_targetPositionOffsets": [[2, 0, 0], [0, 0, 2], [-2, 0, 0]]})",
         R"("RollingState": {"_navMeshMovement": "..", "_targetPositionOffsets": [[2, 0, 0], [0, 0, 2], [-2, 0, 0]],
                                 "_animationController": "..:AnimationController", "_rollingDuration": 0.5})"}) {
        OneState game(state);
        // Offsets count from the starting place, not from the last stop: the second visit ends at
        // kStart + (0, 0, 2). The fourth visit repeats the first offset to show that the list
        // wraps round.
        for (const Vec3 offset : {Vec3(2, 0, 0), Vec3(0, 0, 2), Vec3(-2, 0, 0), Vec3(2, 0, 0)}) {
            game.Visit();
            EXPECT_THAT(game.Actor().Position(), IsNear(kStart + offset, 0.25f)) << state;
        }
    }
}

TEST(MovingStates, AnIdleEntryLastsThatOneEntry) {
    OneState game(R"("NavMeshMoveState": {"_navMeshMovement": "..", "_randomPeek": true,
                                          "_targetPositionOffsets": [[1, 0, 0], [-1, 0, 0]]})");
    std::string entries;
    // An entry that moves takes longer than 0.2 s, an idle one less. Which entries idle is left to
    // chance, so the test only looks for an idle one followed directly by a move.
    for (int entry = 0; entry < 16; ++entry) entries += game.Visit() > 0.2f ? 'M' : 'i';
    EXPECT_THAT(entries, testing::HasSubstr("iM"));
}

TEST(MovingStates, LeavingOneAtOnceCancelsItsMove) {
    OneState game(R"("NavMeshMoveState": {"_navMeshMovement": "..", "_targetPositionOffsets": [[3, 0, 0]]})");
    game.Task()->Enter();
    game.Task()->Exit();
    game.RunSeconds(1);
    EXPECT_THAT(game.Actor().Position(), IsNear(kStart, 0.1f));
}

// The player is at the origin, so the enemy must end at heading 180. From 183 that is 3 degrees
// and plays no turn; from 90 it is 90 to the right, from 300 it is 120 to the left. The times fit
// 0.15 s plus 0.35 s per 180 degrees, for example 0.15 + 0.175 = 0.325, and don't depend on the
// _rotationDuration of 5.
TEST(TurnState, TakesLongerTheWiderTheTurn) {
    struct Row {
        float heading, seconds;
        std::string_view animation;
    };
    for (const Row& row : {Row{183, 0.15f, "Idle"}, {90, 0.325f, "Turn_Right"}, {300, 0.383f, "Turn_Left"}}) {
        OneState game(R"("TurnState": {"_animationController": "..", "_rotationDuration": 5})");
        game.Actor().SetEulerAngles({0, row.heading, 0});
        EXPECT_NEAR(game.Visit(), row.seconds, 0.04f);
        EXPECT_EQ(game.Animation(), row.animation);
        EXPECT_THAT(game.Actor().Forward(), IsNear(-Vec3::Forward(), 0.01f));
    }
}

TEST(FollowState, StopsNoNearerThanThreeMetres) {
    OneState game(R"("FollowState": {"_navMeshMovement": "..", "_closeDistance": 0.5})");
    game.Visit();
    // Gives him time to come closer if he were still moving. The floor of 3 m holds although
    // _closeDistance asks for 0.5.
    game.RunSeconds(1);
    EXPECT_NEAR(game.Actor().Position().z, 3, 0.15f);
}

TEST(AIShootState, FiresItsBurstThenWaits) {
    OneState game(R"("AIShootState": {"_gun": "../**/Gun", "_delayBeforeShoot": 0.5, "_delayAfterShoot": 1,
                                      "_sequence": true, "_sequencePeriods": 3, "_sequenceDelay": 0.2})");
    EventCounter shots(game.Task().As<AIShootState>()->onShoot);
    // 0.5 s before the first shot, two gaps of 0.2 s between three shots, then 1 s after the last:
    // 1.9 s.
    EXPECT_NEAR(game.Visit(), 1.9f, 0.08f);
    EXPECT_EQ(shots.Count(), 3);

    game.Task()->Enter();
    game.RunSeconds(0.6f);
    game.Task()->Exit();
    // Leaving at 0.6 s comes after the first shot and before the second, due at 0.7 s. The rest of
    // the burst must not follow, so the total is 3 + 1.
    game.RunSeconds(2);
    EXPECT_EQ(shots.Count(), 4);
}

TEST(MeleeAttackState, StrikesTheTargetsEntityUnlessLeftMidSwing) {
    OneState game(R"("MeleeAttackState": {"_beginDelay": 0.2, "_takeDamageDelay": 0.5, "_damage": 30})");
    game.Add(
        R"({"name": "Victim", "components": {"Entity": {}, "GenericVitals": {"m_HealthStat": {"m_InitialValue": 100}}}})");
    game.Task().As<MeleeAttackState>()->SetTarget(game.Object("Victim"));
    game.Visit();
    game.Task()->Enter();
    // Left at 0.4 s, after the 0.2 s beginning but before the blow lands. Only the first, full
    // visit takes its 30 points, hence 70.
    game.RunSeconds(0.4f);
    game.Task()->Exit();
    game.RunSeconds(1);
    EXPECT_EQ(game.Find<Vantor::Entity>("Victim")->Health.Get(), 70);
}

}  // namespace
