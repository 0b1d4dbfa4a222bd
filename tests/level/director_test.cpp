/*
 * Plays levels from start to win or loss and checks where the player is held, which events are
 * raised, how fast time runs and whose view is shown. The fixture builds a level with one of two
 * ways of travel; the tests then start it, kill enemies by name and wait for the next spot. A and
 * B hold the first spot at z = 10, C the second at z = 20. Event counters are made after Build(),
 * so they count only what the test itself brings about.
 */
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "foundation/shell/time_controller.h"
#include "level/ai/ai_entity.h"
#include "level/enemies/enemy.h"
#include "level/route/path_follower.h"
#include "level/route/player_camera_view.h"
#include "level_fixture.h"
#include "player/control/player.h"

namespace {

using engine::Vec3;
namespace Time = engine::Time;

class DirectorTest : public LevelFixture {};

// B alone is enough to hold the player at the first spot for 2 s after A has died. Both ways of
// travel have to pass the same checks, so a change to one must keep its events and timing equal to
// the other's.
TEST_F(DirectorTest, EitherWayOfTravelHoldsThePlayerAtEachSpotAndEndsInASlowWin) {
    for (const Travel travel : {Travel::Route, Travel::Straight}) {
        game.Restart();
        Build(travel);
        const EventCounter starts(EventManager::onLevelStarted), fights(EventManager::onShootingStateEntered);
        const EventCounter won(EventManager::onLevelWon);
        // StartAndReachFirstSpot() starts the level as well; the single onLevelStarted expected
        // below shows that a second start has no effect.
        director->StartLevel();
        StartAndReachFirstSpot();
        Kill({"A"});
        game.RunSeconds(2);
        EXPECT_THAT(Player().Position().WithY(0), IsNear(Vec3(0, 0, 10), 0.45f));

        Kill({"B"});
        // An extra check of a spot whose enemies are already dead. It must not count as another
        // fight, so the total stays at 2.
        game.Find<WaveTrigger>("One")->CheckIsNull();
        ReachSpot(2);
        EXPECT_THAT(Player().Position().WithY(0), IsNear(Vec3(0, 0, 20), 0.45f));
        EXPECT_EQ(starts.Count(), 1);
        EXPECT_EQ(fights.Count(), 2);

        Kill({"C"});
        // Comes after the last kill has decided the level, so it changes nothing: time runs at the
        // win's 0.35 instead of the loss's 0.05, and the win still arrives between 1.1 and 1.3 s
        // after the kill, with the scale back at 1.
        director->GameOver();
        game.RunSeconds(1.1f);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.35f);
        EXPECT_EQ(won.Count(), 0);
        game.RunSeconds(0.2f);
        EXPECT_EQ(won.Count(), 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

// With A and B dead before the start, the first spot has nobody to wait for, and the walk must
// reach the second without further help.
TEST_F(DirectorTest, AStraightWalkTurnsToItsSpotAndPassesOneClearedBeforehand) {
    Build(Travel::Straight);
    Kill({"A", "B"});
    StartAndReachFirstSpot();
    ReachSpot(2);
    EXPECT_NEAR(Player().EulerAngles().y, 30, 0.1f);
}

// The 2 s are longer than a win normally takes to arrive, so the count of 0 shows that it is held
// back. No frame runs after the revive: the win is sent within that call.
TEST_F(DirectorTest, AWinThatBeginsWhileThePlayerIsDeadArrivesAfterTheRevive) {
    Build(Travel::Route);
    StartAndReachFirstSpot();
    Kill({"A", "B"});
    ReachSpot(2);
    EventManager::SendPlayerDie();
    Kill({"C"});
    game.RunSeconds(2);
    EXPECT_EQ(wins.Count(), 0);
    EventManager::SendPlayerRevive();
    EXPECT_EQ(wins.Count(), 1);
}

TEST_F(DirectorTest, AnOlderEnemyIsCountedHoldsHisSpotAndStartsItsFight) {
    game.Add(R"({"name": "Veteran", "template": "enemies/veteran", "position": [-3, 0, 30]})");
    Build(Travel::Route);
    const engine::Ref<Enemy> veteran = game.Find<Enemy>("Veteran");
    const engine::Ref<WaveTrigger> second = game.Find<WaveTrigger>("Two");
    // From here on only the veteran holds the second spot; C is still counted as an enemy but no
    // longer keeps it open.
    second->Entities.clear();
    second->Enemies = {veteran};
    const EventCounter fights(EventManager::onShootingStateEntered);
    EXPECT_EQ(game.Find<engine::Text>("Level/Feedback/Enemies")->GetText(), "4/4");

    StartAndReachFirstSpot();
    Kill({"A", "B", "C"});
    ReachSpot(2);
    game.RunSeconds(3);
    // With A, B and C dead the fight at the second spot has still begun and goes on, because a
    // trigger waits for its older Enemies as well as its Entities.
    EXPECT_EQ(fights.Count(), 2);
    EXPECT_TRUE(second->IsFighting());
    EXPECT_EQ(director->CurrentTargetIndex, 2);

    veteran->Die();
    EXPECT_FALSE(second->IsFighting());
    EXPECT_EQ(game.Find<engine::Text>("Level/Feedback/Enemies")->GetText(), "0/4");
}

// The statue has an AIEntity but no Body, so its death could never be seen and waiting for it
// would hold the player at the spot for good. The trigger leaves it out and names it once;
// ElementsAre fails on any second warning.
TEST_F(DirectorTest, AnEntityThatCannotDieDoesNotHoldItsSpotAndIsNamedInAWarning) {
    game.Add(R"({"name": "Statue", "components": {"AIEntity": {}}})");
    Build(Travel::Route);
    game.Find<WaveTrigger>("One")->Entities.push_back(game.Find<AIEntity>("Statue"));
    game.Warnings().clear();  // The enemy counter's, which leaves it uncounted.
    StartAndReachFirstSpot();
    Kill({"A", "B"});
    ReachSpot(2);
    EXPECT_THAT(
        game.Warnings(),
        testing::ElementsAre(testing::HasSubstr("/One (WaveTrigger) doesn't wait for /Statue: it has no Body")));
}

TEST_F(DirectorTest, WithoutAStepLengthTheRideTakesNoSteps) {
    Build(Travel::Route, R"(, "PathFollower.m_targetStepLength": 0)");
    director->StartLevel();
    game.RunSeconds(1);
    EXPECT_EQ(game.Find<Vantor::Player>()->MoveCycle.Get(), 0);
}

TEST_F(DirectorTest, AGameOverLosesTheLevelAndSlowsIt) {
    Build(Travel::Route);
    const EventCounter losses(EventManager::onLevelLost);
    StartAndReachFirstSpot();
    // Called while the first spot's fight is still on. Unlike a win, the loss is sent and time
    // slowed within the call, with no frame run in between.
    director->GameOver();
    EXPECT_EQ(losses.Count(), 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
    EXPECT_TRUE(director->TimeController->isPaused);
}

// The route is 20 m long and its first stop lies at a spline time of 0.5. At 0.4 the ride still
// has its full velocity of 0.5, which gives the player 0.5 * 20 * 0.8 = 8 along z; by the stop it
// has dropped to 0.05. After the kills it waits more than 1.2 s, and by 1.5 s it is well under
// way.
TEST_F(DirectorTest, TheRideBrakesBeforeAStopAndLeavesItAfterItsDelay) {
    Build(Travel::Route);
    const auto follower = game.Find<PathFollower>();
    director->StartLevel();
    ASSERT_TRUE(game.RunUntil([&] { return follower->SplineTime() > 0.4f; }));
    EXPECT_FLOAT_EQ(follower->Velocity(), 0.5f);
    EXPECT_NEAR(game.Find<Vantor::Player>()->Velocity.Get().z, 0.5f * 20 * 0.8f, 0.01f);
    ReachSpot(1);
    EXPECT_NEAR(follower->Velocity(), 0.05f, 1e-4f);

    Kill({"A", "B"});
    game.RunSeconds(1.2f);
    EXPECT_NEAR(follower->SplineTime(), 0.5f, 0.002f);
    game.RunSeconds(0.3f);
    EXPECT_GT(follower->SplineTime(), 0.55f);
}

TEST_F(DirectorTest, AnInvertedRouteIsRiddenFromItsEndAndAStallSkipsNoStop) {
    Build(Travel::Route, R"(, "PathFollower._isInverted": true, "PathFollower._wayPoints": [{"point": 1}])");
    EXPECT_NEAR(Player().Position().z, 20, 0.01f);
    // This ride begins at z = 20, the second spot's place, so that spot is switched off to keep it
    // out of the test.
    game.Object("Two").SetActive(false);
    // Each frame lasts 3 s, long enough to carry the ride past its stop in one step. After 20 of
    // them the player must still stand at z = 10.
    game.Clock().SetFrameTime(3);
    director->StartLevel();
    game.RunFrames(20);
    EXPECT_NEAR(Player().Position().z, 10, 0.01f);
}

TEST_F(DirectorTest, TheViewIsTheHerosBetweenSpotsAndHisOwnAtThem) {
    Build(Travel::Route);
    // Also checks on each call that the hero's figure is shown exactly when the camera isn't the
    // player's own.
    const auto isFirstPerson = [&] {
        const bool ownEyes = engine::Camera::Showing()->Object().IsWithin(Player());
        EXPECT_NE(ownEyes, game.Object("Level/Player/Hero").IsActive());
        return ownEyes;
    };
    EXPECT_FALSE(isFirstPerson());
    StartAndReachFirstSpot();
    game.RunSeconds(1.5f);
    EXPECT_TRUE(isFirstPerson());
    Kill({"A", "B"});
    game.RunSeconds(1);
    EXPECT_FALSE(isFirstPerson());
    // The hero's view looks on from more than 2 m behind the player.
    EXPECT_LT(engine::Camera::Showing()->Object().Position().z, Player().Position().z - 2);
}

TEST_F(DirectorTest, WithCustomTimingTheCameraFliesInAtItsOwnPlace) {
    Build(Travel::Route,
          R"(, "PlayerCameraView": {"_useCustomFirstPersonTranslationTiming": true, "_translationTimes": [0.25]})");
    director->StartLevel();
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Find<PlayerCameraView>()->View() == PlayerCameraView::ViewState::FirstPerson; }));
    // The switch is due at a quarter of the 20 m route, at z = 5, instead of on arrival at z = 10.
    EXPECT_NEAR(Player().Position().z, 5, 0.3f);
}

}  // namespace
