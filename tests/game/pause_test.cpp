/*
 * Checks that pausing, by button or by losing the window, stops the fight completely and that
 * resuming costs the player nothing. The fixture plays up to the first fight and then counts
 * shots; the tests watch the player's health, which stays put while the game is held and drops
 * again once enemies can shoot. The start screen test does without the fixture, because it needs a
 * level whose fight hasn't begun.
 */
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "player/control/player.h"
#include "player/control/player_body.h"
#include "playtest/gunner.h"
#include "support/test_game.h"

namespace {

/// At the first spot of the first level.
class FirstFightTest : public testing::Test, public engine::Tracked {
protected:
    FirstFightTest() {
        game.OpenScene("Level 01 [Desert]");
        Tap("**/Menus/Start/Play");
        EXPECT_TRUE(game.RunUntil(Gunner::IsFightOn));
        // Listens once the fight is on, so the taps that lead there are not counted as shots.
        game.Find<Vantor::Player>()->UseItem.AddListener(this, [this] { ++shots; });
    }

    // Waits until the object can be tapped, then asks for its point again, since it may have
    // moved. A failed wait ends this method but not the test that called it.
    void Tap(std::string_view path) {
        const auto point = [&] { return engine::Interface::TapPoint(game.Object(path)); };
        ASSERT_TRUE(game.RunUntil([&] { return point().has_value(); }, 3)) << path;
        game.Tap(*point());
    }

    int Health() { return game.Find<PlayerBody>()->Health().currentValue; }

    TestGame game;
    int shots = 0;
};

TEST_F(FirstFightTest, ThePauseShowsAtOnceStopsTheFightAndResumesWithoutAShot) {
    Tap("Level/Pause/Button");
    // Asked without running the game any further, so the screen must be up as soon as the tap is
    // done.
    EXPECT_TRUE(engine::Interface::TapPoint(game.Object("Level/Pause/Screen/Resume")));
    const int health = Health();
    game.RunSeconds(20);
    EXPECT_EQ(Health(), health);

    Tap("Level/Pause/Screen/Resume");
    // Lost health is the proof that the fight goes on, as the player does nothing here.
    EXPECT_TRUE(game.RunUntil([&] { return Health() < health; }));
    EXPECT_EQ(shots, 0);
}

TEST_F(FirstFightTest, ThePauseHoldsEvenDuringABottlesSlowMotion) {
    game.Add(R"({"components": {"SlowMotionMolotov": {}}})");
    Tap("Level/Pause/Button");
    EXPECT_EQ(engine::Time::Scale(), 0);
    Tap("Level/Pause/Screen/Resume");
    // Not compared with 1, because the slow motion may still be in force.
    EXPECT_GT(engine::Time::Scale(), 0);
}

TEST_F(FirstFightTest, RestartingFromThePauseGivesAFreshLevelAtNormalSpeed) {
    const engine::Ref<PlayerBody> before = game.Find<PlayerBody>();
    Tap("Level/Pause/Button");
    Tap("Level/Pause/Screen/Restart");
    // The reference turns null when the old player is destroyed, which shows that the level was
    // really loaded anew.
    EXPECT_TRUE(game.RunUntil([&] { return !before; }, 2));
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(engine::Time::FixedStep(), engine::Time::kDefaultFixedStep);
}

TEST_F(FirstFightTest, AWindowHiddenOrUnfocusedHoldsTheFightAndComesBackToThePause) {
    using enum engine::InputEvent::Kind;
    for (const auto& [away, back] : {std::pair(Hidden, Shown), std::pair(FocusLost, FocusGained)}) {
        const int health = Health();
        const float now = engine::Time::RealNow();
        game.Input().Send({.kind = away});
        game.RunSeconds(15);
        // The clock must not move at all over 15 seconds' worth of frames.
        EXPECT_EQ(engine::Time::RealNow(), now);
        game.Input().Send({.kind = back});
        game.RunSeconds(5);
        // The window is back, yet the fight waits for the Resume tap below, which also readies the
        // next round of the loop.
        EXPECT_EQ(Health(), health);
        Tap("Level/Pause/Screen/Resume");
    }
    const int health = Health();
    EXPECT_TRUE(game.RunUntil([&] { return Health() < health; }));
    EXPECT_EQ(shots, 0);
}

TEST(StartScreenTest, AWindowPutAwayBeforeTheFightOnlyHoldsTheClock) {
    TestGame game;
    game.OpenScene("Level 01 [Desert]");
    game.RunSeconds(1);
    game.Input().Send({.kind = engine::InputEvent::Kind::FocusLost});
    game.RunSeconds(5);
    game.Input().Send({.kind = engine::InputEvent::Kind::FocusGained});
    game.RunSeconds(1);
    // With no fight to interrupt, the pause screen stays closed and time runs on by itself.
    EXPECT_FALSE(game.Object("Level/Pause/Screen").IsActive());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(FirstFightTest, TheFingerHintShowsUntilTheFirstTouch) {
    const auto hand = game.Find<engine::Image>("**/Hint/Hand");
    game.RunSeconds(0.5f);
    EXPECT_TRUE(engine::Interface::IsVisible(hand->Object()));
    game.Tap(engine::Screen::kSize / 2);
    EXPECT_FALSE(engine::Interface::IsVisible(hand->Object()));
    // The touch that hides the hint also fires; it isn't swallowed.
    EXPECT_GT(shots, 0);
}

}  // namespace
