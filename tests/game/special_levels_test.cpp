/*
 * Plays levels with special weapons from their first fight, using a finger that presses, holds and
 * lifts, and checks when shots fall and how time slows. The shared fixture opens a scene, taps
 * Play and waits until the fight is on. Each level's fixture adds its own sign of a shot: the
 * sniper counts UseItem events, the helicopter looks for bullet impacts in the scene. Hold leaves
 * the finger down until Lift is called.
 */
#include "engine/platform/advert_view.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/time_controller.h"
#include "level/director/game_process.h"
#include "level/director/wave_trigger.h"
#include "player/control/camera_move.h"
#include "player/control/older_guns.h"
#include "player/control/player.h"
#include "player/control/sniper_aids.h"
#include "playtest/gunner.h"
#include "support/test_game.h"

using namespace engine;

namespace {

constexpr Vec2 kThumb(600, 700);

class AtTheFirstSpot : public testing::Test, public Tracked {
protected:
    // ASSERT macros return from the function they stand in and cannot be used in a constructor,
    // hence EXPECT here. A failed Tap ends only that Tap.
    explicit AtTheFirstSpot(const std::string& scene) {
        game.OpenScene(scene);
        Tap("**/Menus/Start/Play");
        EXPECT_TRUE(game.RunUntil(Gunner::IsFightOn));
        game.RunSeconds(1.5f);
    }

    // Waits up to 3 seconds for the button to offer a point, as menus may still be on their way
    // in. The point is asked for again at the tap itself, so that a moving button is hit where it
    // is now.
    void Tap(std::string_view path) {
        const auto point = [&] { return Interface::TapPoint(game.Object(path)); };
        ASSERT_TRUE(game.RunUntil([&] { return point().has_value(); }, 3)) << path;
        game.Tap(*point());
    }

    void Hold(float seconds) {
        game.Input().Press(kThumb);
        game.RunSeconds(seconds);
    }

    void Lift() {
        game.Input().Release();
        game.RunFrames(2);
    }

    // Leaves the game running again with the finger up. Both taps land on buttons, so callers can
    // check afterwards that neither was taken for a shot.
    void PauseAndResume() {
        Tap("Level/Pause/Button");
        game.RunSeconds(1.5f);
        EXPECT_EQ(Time::Scale(), 0);
        Tap("Level/Pause/Screen/Resume");
        game.RunFrames(6);
    }

    TestGame game;
};

class SniperLevel : public AtTheFirstSpot {
protected:
    SniperLevel() : AtTheFirstSpot("Level 08 [City]") {
        player->UseItem.AddListener(this, [this] { ++shots; });
    }

    bool IsScopeUp() { return game.Object("Level/Scope").IsActive(); }

    // Found once the base constructor has opened the scene and begun the fight; before that there
    // would be no player of this level to find.
    Ref<Vantor::Player> player = game.Find<Vantor::Player>();
    int shots = 0;
};

TEST_F(SniperLevel, HoldingRaisesTheScopeInSlowMotionAndOnlyASteadyLiftFires) {
    // Too short for the scope: lifting after 0.2 seconds fires nothing, while lifting after a full
    // second does.
    Hold(0.2f);
    Lift();
    EXPECT_EQ(shots, 0);

    Hold(1);
    EXPECT_TRUE(IsScopeUp());
    EXPECT_LT(Time::Scale(), 1);
    EXPECT_LT(Camera::Main()->FieldOfView(), 20);
    EXPECT_EQ(shots, 0);
    Lift();
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(Time::Scale(), 1);

    // The finger stays down from here on. The scope is still lowered after 0.4 seconds and is up
    // after 1.6 without a new press.
    Hold(0.4f);
    EXPECT_FALSE(IsScopeUp()) << "the bolt is being worked";
    game.RunSeconds(1.2f);
    EXPECT_TRUE(IsScopeUp());
    Lift();
    EXPECT_EQ(shots, 2);

    PauseAndResume();
    EXPECT_EQ(shots, 2);
}

TEST_F(SniperLevel, SlowMotionAskedForDuringAReloadWaitsForItsEnd) {
    Hold(1);
    Lift();
    game.RunSeconds(1.2f);
    ASSERT_TRUE(player->Reload.TryStart());
    // Asked for in the middle of the reload, this must leave the scale at 1 for now. The request
    // is not lost: the scale drops once the reload is over, though the finger is up by then.
    game.Find<ShootTimeController>()->Slow();
    Hold(0.3f);
    EXPECT_FALSE(IsScopeUp());
    EXPECT_EQ(Time::Scale(), 1);
    Lift();

    ASSERT_TRUE(game.RunUntil([&] { return !player->Reload.Active(); }));
    EXPECT_LT(Time::Scale(), 1);
}

TEST_F(SniperLevel, SlowMotionComesBackAfterARevivedGameOverButNotInAPause) {
    EventManager::SendPlayerDie();
    GameProcess::Instance()->GameOver();
    Tap("**/Lose/**/Revive");
    // The revive goes by way of an advert, which is closed only after it counts as watched.
    ASSERT_TRUE(game.RunUntil([] { return FindInScene<AdvertScreen>()->IsWatched(); }));
    Tap("Advert/**/Close");
    game.RunSeconds(0.5f);
    Hold(1);
    ASSERT_TRUE(IsScopeUp());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
    Lift();
    EXPECT_EQ(Time::Scale(), 1);

    Tap("Level/Pause/Button");
    game.RunSeconds(0.5f);
    // A pause keeps the scale at 0, and a request for slow motion must not set time going again.
    game.Find<ShootTimeController>()->Slow();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SniperLevel, AKillShowsItsDistance) {
    const Ref<WaveTrigger> spot = game.Find<WaveTrigger>();
    // Kills shrink this list, so the first drop below the starting count ends the gunner's work.
    const size_t enemies = spot->Entities.size();
    Gunner gunner(game.Input(), 1);
    ASSERT_TRUE(game.RunUntil([&] {
        gunner.Act(Gunner::Prey::Enemies, Time::RealDelta());
        return spot->Entities.size() < enemies;
    }));
    // Looks for a distance in the twenties or thirties with a decimal, such as 27.4.
    EXPECT_THAT(game.Find<Text>("Level/Feedback/Combo/Distance")->GetText(),
                testing::ContainsRegex("[23][0-9]\\.[0-9]"));
}

TEST(RiffleCameraOffsetTest, PlacesTheCameraAtTheStart) {
    TestGame game;
    game.Add(
        R"({"name": "Eye", "components": {"RiffleCameraOffset": {"_cameraTransform": ".", "_offset": [0, 1, 0]}}})");
    game.RunFrames();
    EXPECT_EQ(game.Object("Eye").LocalPosition(), Vec3(0, 1, 0));
}

class HelicopterLevel : public AtTheFirstSpot {
protected:
    HelicopterLevel() : AtTheFirstSpot("Level 13 [Harbour]") {}

    // Lets old impacts vanish first, for up to 2.5 seconds, so that they don't pass for new ones,
    // and then gives a new one 0.3 seconds to appear. Under steady fire the first wait may run out
    // with impacts still there, and the second then succeeds at once.
    bool Fires() {
        game.RunUntil([&] { return !game.Find<BulletImpact>(); }, 2.5f);
        return game.RunUntil([&] { return bool(game.Find<BulletImpact>()); }, 0.3f);
    }
};

TEST_F(HelicopterLevel, TheMinigunFiresInSlowMotionUnderTheFingerButNotForAPauseOrAfterDeath) {
    Hold(0.3f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Fires());
    Lift();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Fires());

    PauseAndResume();
    EXPECT_FALSE(game.Find<BulletImpact>());

    Hold(0.3f);
    // The finger is still down, so it is the death that must stop both the gun and the dragging of
    // the camera.
    EventManager::SendPlayerDie();
    EXPECT_FALSE(Fires());
    EXPECT_FALSE(game.Find<CameraMove>()->IsDragging());
}

}  // namespace
