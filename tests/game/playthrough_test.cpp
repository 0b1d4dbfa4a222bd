/*
 * Has an automatic player go through real levels and checks how they end. Each test describes its
 * run in a plan and hands it to Play, which also demands that the run had no failure and left no
 * warnings. The tests then compare the report's counts of levels won and lost, or its hash of the
 * state.
 */
#include "foundation/shell/level_management.h"
#include "playtest/playtest.h"
#include "support/test_game.h"

namespace {

using Policy = Playtest::Policy;

constexpr int kCampaignLevels = 15;
constexpr int kFirstLevelScene = 2;  // After the splash and the intro.

Playtest::Report Play(TestGame& game, const Playtest::Plan& plan) {
    const Playtest::Report report = Playtest(game, plan).Run();
    EXPECT_EQ(report.failure, "");
    EXPECT_THAT(game.Warnings(), testing::IsEmpty());
    return report;
}

TEST(PlaythroughTest, TheCampaignIsWonFromAFreshInstallAndGoesOnIntoTheRepeat) {
    TestGame game({.framesPerSecond = 30});
    std::set<std::string> played;
    // Two levels more than the campaign has, to get into the repeat. The set keeps each scene name
    // once, however many frames it was active.
    Play(game, {.levels = kCampaignLevels + 2, .afterFrame = [&] { played.insert(engine::Scenes::ActiveName()); }});
    EXPECT_TRUE(played.contains("Intro"));
    // After 17 wins the running level is number 18, while the scenes seen stay at 15, since the
    // repeat brings back known ones.
    EXPECT_EQ(LevelManagement::RunningLevel(), kCampaignLevels + 3);
    EXPECT_EQ(std::ranges::count_if(played, [](const std::string& name) { return name.starts_with("Level"); }),
              kCampaignLevels);
}

class FrameRateTest : public testing::TestWithParam<int> {};

TEST_P(FrameRateTest, TheFirstThreeLevelsAreWonAtTheFirstTry) {
    TestGame game({.framesPerSecond = GetParam()});
    EXPECT_EQ(Play(game, {.levels = 3}).levelsLost, 0);
}

INSTANTIATE_TEST_SUITE_P(Playthrough, FrameRateTest, testing::Values(30, 60, 120));

class IdleTest : public testing::TestWithParam<int> {};

TEST_P(IdleTest, StandingIdleLosesTheLevel) {
    TestGame game({.framesPerSecond = 30});
    // The parameter counts levels from the first: 0 opens scene 2 and 14 opens scene 16. Range
    // leaves out its end, so 15 is not tried.
    EXPECT_EQ(Play(game, {.policy = Policy::Idle, .firstScene = engine::Scenes::NameAt(kFirstLevelScene + GetParam())})
                  .levelsLost,
              1);
}

INSTANTIATE_TEST_SUITE_P(Playthrough, IdleTest, testing::Range(0, kCampaignLevels));

TEST(PlaythroughTest, ShootingAHostageLosesTheLevel) {
    TestGame game;
    const Playtest::Report report = Play(game, {.policy = Policy::Hostage, .firstScene = "Level 03 [Desert]"});
    EXPECT_EQ(report.levelsLost, 1);
    EXPECT_EQ(report.levelsWon, 0);
}

TEST(PlaythroughTest, ALostLevelIsWonAfterARevive) {
    TestGame game;
    const Playtest::Report report = Play(game, {.policy = Policy::Revive});
    // One level counts on both sides, lost first and won after the revive.
    EXPECT_EQ(report.levelsLost, 1);
    EXPECT_EQ(report.levelsWon, 1);
}

TEST(PlaythroughTest, ASeedDecidesTheWholeRun) {
    const auto hashOf = [](uint64_t seed) {
        TestGame game({.seed = seed, .framesPerSecond = 30});
        return Play(game, {.levels = 2}).stateHash;
    };
    const uint64_t first = hashOf(7);
    EXPECT_EQ(hashOf(7), first);
    // Without this, a hash that ignored the run would pass the comparison above.
    EXPECT_NE(hashOf(8), first);
}

}  // namespace
