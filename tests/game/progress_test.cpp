/*
 * Follows one player through two wins, purchases and a relaunch, and checks that what was earned
 * is saved and takes effect in the next fight. Launch starts from the splash, WinLevel fights with
 * a Gunner, and the menus are pressed by path in between. The steps build on each other: rewards
 * of the first win pay for and unlock what the second part uses, so their order can't be changed
 * freely.
 */
#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_management.h"
#include "meta/shop/upgrade_item_data.h"
#include "player/control/player.h"
#include "player/control/player_body.h"
#include "player/weapons/gun.h"
#include "playtest/gunner.h"
#include "support/menus_game.h"

using namespace Vantor::Equipment;

namespace {

class Progress : public testing::Test {
protected:
    void Launch() {
        game.Restart();
        game.OpenScene("Splash");
        AwaitStartScreen();
    }

    void AwaitStartScreen() {
        ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("Start/Play"); }));
    }

    void WinLevel() {
        // Made before the level starts, so that it can't miss the finish.
        const EventCounter finishes(EventManager::onLevelFinished);
        game.Press("Start/Play");
        Gunner gunner(game.Input(), 1);
        // The condition also does the playing: it is asked again as the game runs, and each time
        // the gunner acts for one frame's time. Running into the limit isn't checked here, because
        // the state below would then not be a win. A lost level ends the wait as well and fails
        // there too.
        game.RunUntil(
            [&] {
                gunner.Act(Gunner::Prey::Enemies, static_cast<float>(game.Clock().FrameTime()));
                return finishes.Count() > 0;
            },
            180);
        // Ends the gunner's touch, so that none is still held when the menus are pressed.
        gunner.LiftFinger();
        ASSERT_EQ(EventManager::State(), EventManager::LevelState::Win);
    }

    MenusGame game;
};

TEST_F(Progress, EverythingWonAndBoughtSurvivesARestartAndIsInForce) {
    Launch();
    // A fatal failure in a helper ends just that helper; this wrapper makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    game.Press("Win/Buttons/Free/Multiply");
    AwaitStartScreen();
    EXPECT_GE(game.Balance(), 3 * 100);
    game.Press("Start/Quick/**/Buy");
    // The events must match in full and in order; the level's time is the one part left open. The
    // later check asks for three events among any others.
    EXPECT_THAT(
        game.ReportedEvents(),
        testing::ElementsAre(
            "ui_navigation to=1", "no_loop_level_started level_number=1", R"(level_start_count value="1")",
            R"(level_start level_number=0 level_count=1 level_loop=0 level_type="normal")",
            R"(weapon_wear weapon="Pistol" state="level_start" level_number="0")",
            testing::MatchesRegex(
                R"(level_finish level_number=0 level_count=1 level_loop=0 level_type="normal" result="won" time=[0-9]+)"),
            R"(weapon_wear weapon="Pistol" state="level_win" level_number="0")",
            R"(keys_obtain placement="win_screen" amount="1" result="free" overall_key_count="1")",
            R"(x3_money result="get_free")", R"(weapon_upgrade result="money" weapon_id="pistol" level="1")"));

    // The second win unlocks the submachine gun, and gives a case for the first win's key.
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    game.Press("Unlock/**/Continue");
    game.Press("Cases/**/Open");
    game.Press("Cases/**/Prize/Collect");
    // This button isn't there after each prize, so it is pressed if it can be.
    if (game.CanPress("Cases/**/Back")) game.Press("Cases/**/Back");
    game.Press("Win/Buttons/Free/Multiply");
    AwaitStartScreen();

    game.Press("Start/Ways/Weapons");
    game.Press("Weapons/**/Buy");
    game.Press("Weapons/**/Back");
    game.Press("Start/Ways/Upgrades");
    game.Press("Upgrades/**/Health/Buy");
    game.Press("Upgrades/**/Health/Buy");
    // Taken after the last purchase, to be compared once the game has been launched again.
    const int balance = game.Balance();
    EXPECT_THAT(game.ReportedEvents(),
                testing::IsSupersetOf({R"(ads_open_weapon result="get_ads" placement="win_screen")",
                                       R"(upgrade level_number=2 upgrade_id="health")",
                                       R"(upgrade_upgrade result="money" upgrade_id="health" level="2")"}));

    Launch();
    EXPECT_EQ(engine::Scenes::ActiveName(), "Level 03 [Desert]");
    EXPECT_EQ(game.Balance(), balance);
    // Saved values are compared as exact text, so a renamed key or field, or another order of
    // fields, fails here.
    EXPECT_EQ(game.Saved("@level"), R"({"Value":{"current":4,"constant":3,"loop":0,"allPlayed":3}})");
    EXPECT_EQ(game.Saved("pistol_weapon_upgrades"), R"({"Value":{"level":1,"starLevel":0}})");
    EXPECT_EQ(game.Saved("item_smg"), R"({"Value":3})");
    EXPECT_EQ(game.Saved("item_progress_smg"), R"({"Value":1.0})");
    EXPECT_EQ(game.Saved("item_progressing"), R"({"Value":"revolver"})");

    game.Press("Start/Play");
    // The gun and the body are looked up once the fight is on, when the equipment is in the
    // player's hands.
    ASSERT_TRUE(game.RunUntil(Gunner::IsFightOn));
    const auto gun = game.Find<Vantor::Player>()->ActiveEquipmentItem.Get().As<Gun>();
    EXPECT_EQ(gun->Object().Name(), "Smg");
    EXPECT_EQ(gun->EInfo().As<GunInfo>()->Projectile.RayImpact.MaxDamage(), 24.5f);
    EXPECT_EQ(gun->CurrentAmmoInfo.Get().CurrentInMagazine, 34);

    const PlayerBody& body = *game.Find<PlayerBody>();
    const auto health = engine::Assets::Load<UpgradeItemData>("upgrades/health");
    // The two purchases together are expected to add one ValueStep to InitialValue, not two.
    EXPECT_EQ(body.Health().maximalValue, health->InitialValue + health->ValueStep);
    // The bonus may be on health or on the shield, so the sum is checked.
    EXPECT_GT(body.Health().Bonus() + body.Shield().Bonus(), 0) << "the prize is worn";
    EXPECT_EQ(body.Health().currentValue, body.Health().MaximalValue());
}

}  // namespace
