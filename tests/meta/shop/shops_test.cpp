/*
 * Plays the glove shop and the upgrade shop through simulated menus and compares balances, visible
 * offers, the worn arm mesh and the saved JSON with fixed expectations. Where a test needs a
 * balance, a running level or an item save, it writes them before it enters the level, so that the
 * shops start from them. Entering a level again plays the part of a restart. Two tests do without
 * the menus and call the upgrade data and the upgrade components directly.
 */
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/slider.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/save_system.h"
#include "meta/shop/item_upgrades.h"
#include "meta/shop/shop_management.h"
#include "meta/shop/upgrade_management.h"
#include "player/control/older_guns.h"
#include "player/control/player_body.h"
#include "support/menus_game.h"

using Saves::SaveSystem;

namespace {

// Repeated loads have to give the same shared asset, because the tests read through it the state
// that the shop has changed.
engine::Ref<ShopItemData> Gloves(const std::string& name) { return engine::Assets::Load<ShopItemData>("shop/" + name); }
// Tells which gloves are worn by the asset path of the right arm's mesh. It dereferences the arm,
// so a level must have been entered first.
std::string ArmMesh() { return TestGame::Find<engine::MeshRenderer>("**/RightArm")->SharedMesh()->AssetPath(); }

TEST(Shop, WhatIsBoughtIsWornNowAndAfterARestartAndIsNeverPaidTwice) {
    MenusGame game;
    game.SaveBalance(500);
    game.EnterEmptyLevel();
    const std::string plainArm = ArmMesh();
    game.Press("Start/Ways/Shop");
    game.Press("Shop/**/gloves_ranger/Buy");
    EXPECT_NE(ArmMesh(), plainArm);
    EXPECT_FALSE(game.CanPress("Shop/**/gloves_arctic/Buy"));
    EXPECT_EQ(game.Saved("item_gloves_ranger"), R"({"Value":4})");
    EXPECT_EQ(game.Saved("item_gloves_recruit"), R"({"Value":2})");

    // The arm now has to come from the saves, not from what the shop did in the level before.
    game.EnterEmptyLevel();
    EXPECT_NE(ArmMesh(), plainArm);
    game.Press("Start/Ways/Shop");
    game.Press("Shop/**/gloves_recruit/Buy");
    EXPECT_EQ(ArmMesh(), plainArm);
    // Calling Buy directly goes round the buttons. Neither the owned ranger pair nor midas may
    // take money, so 500 less the 250 for ranger is left.
    game.Find<ShopManagement>()->Buy(Gloves("ranger"));
    game.Find<ShopManagement>()->Buy(Gloves("midas"));
    EXPECT_EQ(game.Balance(), 250);
}

// A lost recruit save must not put the recruit pair back on over the bought one. Loading writes
// the recruit entry anew as 2, the same value it has after a purchase, and ranger keeps its 4.
TEST(Shop, WhatIsBoughtStaysOnWhenTheSaveOfTheFirstGlovesIsLost) {
    MenusGame game;
    game.SaveBalance(500);
    game.EnterEmptyLevel();
    game.Press("Start/Ways/Shop");
    game.Press("Shop/**/gloves_ranger/Buy");
    const std::string boughtArm = ArmMesh();
    SaveSystem::Clear("item_gloves_recruit");

    game.EnterEmptyLevel();
    EXPECT_EQ(ArmMesh(), boughtArm);
    EXPECT_EQ(game.Saved("item_gloves_ranger"), R"({"Value":4})");
    EXPECT_EQ(game.Saved("item_gloves_recruit"), R"({"Value":2})");
}

TEST(Shop, GlovesSavedInAStateThatDoesNotExistAreOnSaleAgain) {
    MenusGame game;
    game.SaveBalance(500);
    // No item state has the value 9. Loading must treat the pair as unsold, so that Buy can be
    // pressed and takes the usual 250.
    SaveSystem::Save(9, "item_gloves_ranger");
    game.EnterEmptyLevel();
    game.Press("Start/Ways/Shop");
    game.Press("Shop/**/gloves_ranger/Buy");
    EXPECT_EQ(game.Saved("item_gloves_ranger"), R"({"Value":4})");
    EXPECT_EQ(game.Balance(), 250);
}

TEST(Shop, ATriedItemIsBackOnSaleAtTheNextLoad) {
    MenusGame game;
    game.EnterEmptyLevel();
    game.Find<ShopManagement>()->Try(Gloves("midas"));
    EXPECT_FALSE(Gloves("recruit")->Equipped());
    // Trying changes the shared asset but leaves no purchase behind, so reading the state again
    // puts midas back on sale.
    Gloves("midas")->Load();
    EXPECT_TRUE(Gloves("midas")->CanBuy());
}

TEST(UpgradeItemData, PriceRisesWithEachLevelAndValueWithEachThreshold) {
    TestGame game;
    UpgradeItemData& upgrade = *engine::Assets::Create<UpgradeItemData>();
    upgrade.BasePrice = 100;
    upgrade.PriceStep = 1.5f;
    upgrade.ValueStep = 25;
    upgrade.MaxLevel = 4;
    upgrade.GreatLevelUpThreshold = 3;
    upgrade.Initialize();
    // The prices follow 100 * (1 + level^1.5), cut to a whole number: level 2 gives 382.8 and so
    // 382. The value gains 25 when level 3 fills the threshold of 3. The last pair repeats because
    // the fourth Upgrade finds the limit reached.
    for (const auto& expected : {std::pair(100, 0.0f), {200, 0}, {382, 0}, {619, 25}, {619, 25}}) {
        EXPECT_EQ(std::pair(upgrade.Price, upgrade.CurrentValue()), expected);
        upgrade.Upgrade();
    }
    upgrade.ResetUpgrade();
    // Extra levels count at once but last only until the next Initialize, which returns to level
    // 0.
    upgrade.AddExtraLevel(2);
    EXPECT_EQ(upgrade.Level(), 2);
    upgrade.Initialize();
    EXPECT_EQ(upgrade.Level(), 0);
}

TEST(UpgradesShop, OffersMoneyOrAnAdvertByBalanceAndLevel) {
    // The offer names the child shown under the Buy button, or "none" when the button can't be
    // pressed. The price of the first level is 60, so 59 falls one short. An advert needs both
    // running level 3 and a level already bought, and at 20 bought levels even 9999 buys nothing.
    const struct {
        int runningLevel, bought, balance;
        std::string offer;
    } cases[] = {
        {1, 0, 60, "Price"}, {3, 0, 59, "none"}, {2, 1, 0, "none"}, {3, 1, 0, "Advert"}, {3, 20, 9999, "none"}};
    MenusGame game;
    for (const auto& [runningLevel, bought, balance, offer] : cases) {
        game.SaveRunningLevel(runningLevel);
        game.SaveBalance(balance);
        // Two levels make one great level for health, hence the whole division.
        SaveSystem::Save(UpgradeItemData::SaveData{bought, bought / 2}, "@Upgrade_health");
        game.EnterEmptyLevel();
        game.Press("Start/Ways/Upgrades");
        SCOPED_TRACE(fmt::format("level {}, {} bought", runningLevel, bought));
        EXPECT_EQ(game.CanPress("Upgrades/**/Health/Buy"), offer != "none");
        EXPECT_TRUE(offer == "none" || game.IsShown("Upgrades/**/Health/Buy/" + offer));

        // Purchase is called past the button, so in the "none" cases it must refuse by itself and
        // leave both level and balance alone.
        game.Find<UpgradeItemView>("**/Upgrades/Body/Health")->Purchase();
        if (offer == "Advert") game.WatchAdvert();
        // Only the price case pays, and it spends its whole 60. An advert costs no money.
        EXPECT_EQ(game.Balance(), offer == "Price" ? 0 : balance);
        EXPECT_EQ(SaveSystem::Load("@Upgrade_health", UpgradeItemData::SaveData()).level, bought + (offer != "none"));
    }
}

TEST(UpgradesShop, MoneyThatComesLaterBuysAShieldThatIsThereAtOnce) {
    MenusGame game;
    SaveSystem::Save(UpgradeItemData::SaveData{1, 0}, "@Upgrade_shield");
    game.EnterEmptyLevel();
    EXPECT_FALSE(game.IsShown("Start/**/Alert"));
    // The money arrives while the level runs, so the alert has to follow the balance without a
    // reload.
    Economics::Instance()->AddCurrency(140);
    EXPECT_TRUE(game.IsShown("Start/**/Alert"));

    game.Press("Start/Ways/Upgrades");
    game.Press("Upgrades/**/Shield/Buy");
    EXPECT_EQ(game.TextOf("Upgrades/**/Shield/Title"), "Shield (2)");
    // The body of the running level must get its shield from the purchase itself, as no level is
    // entered in between.
    EXPECT_EQ(game.Find<PlayerBody>()->Shield().currentValue, 15);
    EXPECT_EQ(game.Saved("@Upgrade_shield"), R"({"Value":{"level":2,"greatLevel":1}})");
}

TEST(UpgradesShop, TheStepThatAFullBarAddsStandsAtTheBarsEnd) {
    MenusGame game;
    game.SaveBalance(1000);
    game.EnterEmptyLevel();
    game.Press("Start/Ways/Upgrades");
    // Reads the value text, the step text and the bar together. One purchase fills half the bar
    // and leaves 200 as it is; the second completes it, which adds the 25 and empties the bar.
    const auto shown = [&] {
        return std::tuple(game.TextOf("Upgrades/**/Health/Values/Value"), game.TextOf("Upgrades/**/Health/**/Step"),
                          game.Find<engine::Slider>("**/Upgrades/Body/Health/Progress")->Value());
    };
    EXPECT_EQ(shown(), std::tuple("200", "+25", 0.0f));
    game.Press("Upgrades/**/Health/Buy");
    EXPECT_EQ(shown(), std::tuple("200", "+25", 0.5f));
    game.Press("Upgrades/**/Health/Buy");
    EXPECT_EQ(shown(), std::tuple("225", "+25", 0.0f));

    // Beside the buy button it would read as what each purchase adds.
    const engine::Rect bar = engine::Interface::ScreenRect(game.Object("**/Upgrades/Body/Health/Progress"));
    const engine::Rect step = engine::Interface::ScreenRect(game.Object("**/Upgrades/Body/Health/**/Step"));
    EXPECT_GE(step.min.x, bar.max.x);
    // The vertical spans overlap, so the step stands in the bar's row and not above or below it.
    EXPECT_TRUE(step.min.y < bar.max.y && step.max.y > bar.min.y);
}

TEST(ButtonUpgradeAds, AppearsFromLevelThreeAndGivesALevelForEachAdvert) {
    MenusGame game;
    for (const int level : {2, 3}) {
        game.SaveRunningLevel(level);
        game.EnterEmptyLevel(
            R"({"name": "Offer", "template": "ui/button", "components": {"ButtonUpgradeAds": {"_button": ".",
            "_upgradeItemData": {"ID": "boost", "MaxLevel": 2}}}})");
        EXPECT_EQ(game.Object("Offer").IsActive(), level == 3);
    }
    // The loop leaves the scene of level 3 loaded, and the rest works on it. With MaxLevel 2 the
    // limit is already reached at level 1, so one advert raises onMaxed.
    const EventCounter maxed(game.Find<ButtonUpgradeAds>()->onMaxed);
    game.Find<ShopItemView::BounceButton>("Offer")->onClicked.Raise();
    game.WatchAdvert();
    EXPECT_EQ(maxed.Count(), 1);
    EXPECT_EQ(game.Saved("@Upgrade_boost"), R"({"Value":{"level":1,"greatLevel":0}})");
}

TEST(ItemUpgrade, EachKindTurnsALevelIntoItsEffect) {
    TestGame game;
    game.Add(R"({"name": "Kit", "components": {"PlayerBody": {}, "Animator": {}, "AudioSource": {},
        "OlderGun": {"_bulletSpawnpoint": ".", "_bulletPrefab": {}, "_flash": ".", "_animator": ".", "_audioSource": "."},
        "HealthUpgrade": {"_initialValue": 100.5, "_valueStep": 25, "playerBody": "."},
        "BulletCountUpgrade": {"_valueStep": 1.5, "_guns": ["."]}, "ReloadSpeedUpgrade": {"_valueStep": 0.25, "_guns": ["."]}}})");
    Gun& gun = *game.Find<Gun>();
    int magazine = 0;
    gun.onBulletCountChanged.Add(&game, [&](int size, int) { magazine = size; });
    for (const auto& upgrade : game.Object("Kit").GetAll<IUpgradable>()) upgrade->Upgrade(3);
    // Both results drop the fraction: 100.5 + 3 * 25 = 175.5 gives 175 health, and 3 * 1.5 = 4.5
    // gives 4 more bullets.
    EXPECT_EQ(game.Find<PlayerBody>()->Health().maximalValue, 175);
    EXPECT_EQ(magazine, gun.MaxBullets + 4);
}

}  // namespace
