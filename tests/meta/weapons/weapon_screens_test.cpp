/*
 * Drives the menus as a player would and checks that the money, the saved upgrades, the texts on
 * screen and the weapon in hand agree after each purchase. A test first writes the balance and the
 * saves, then enters a level or scene that takes them up, and only then presses buttons found by
 * their path. Purchases are celebrated for a while, during which further taps are ignored, so many
 * checks run the game on for a second or more. The Start/Quick panel and the Weapons screen sell
 * from the same records, which is why some tests look at both.
 */
#include "engine/ui/image.h"
#include "foundation/shell/save_system.h"
#include "meta/ui-kit/navigation.h"
#include "meta/weapons/weapon_appliers.h"
#include "meta/weapons/weapon_parameter_view.h"
#include "meta/weapons/weapon_upgrade_view.h"
#include "player/control/player.h"
#include "player/weapons/gun.h"
#include "player/weapons/launcher_weapon.h"
#include "player/weapons/shafted_projectile.h"
#include "support/menus_game.h"

using namespace Vantor::Equipment;
using Saves::SaveSystem;
using Upgrades = WeaponBaseItem::SaveData;

namespace {

// Looks the weapon up anew on each call, so it follows a change of equipment. It suits weapons
// that are a ProjectileWeapon; HeldInfo further needs a GunInfo, which the crossbow with its
// LauncherInfo doesn't offer.
engine::Ref<ProjectileWeapon> Held() {
    return TestGame::Find<Vantor::Player>()->ActiveEquipmentItem.Get().As<ProjectileWeapon>();
}
GunInfo& HeldInfo() { return *Held()->EInfo().As<GunInfo>(); }

TEST(WeaponScreens, AQuickUpgradeCostsItsPriceOnceAndReachesTheGunInHand) {
    MenusGame game;
    // Enough for the first two steps at 100 and 120, so a second tap that wrongly counted would
    // show as a balance of 0.
    game.SaveBalance(220);
    game.EnterEmptyLevel();
    game.Press("Start/Quick/**/Buy");
    game.Press("Start/Quick/**/Buy");
    EXPECT_EQ(game.Balance(), 120) << "the second tap came while the first was still being celebrated";
    EXPECT_EQ(game.TextOf("Start/Quick/PopUp"), "+5 Damage\n-0.05 Reload Duration\n+1 Ammo");
    // The pistol starts at 36 damage, and the promised 5 makes 41 on the gun itself.
    EXPECT_EQ(HeldInfo().Projectile.RayImpact.MaxDamage(), 41);
    EXPECT_EQ(Held()->CurrentAmmoInfo.Get().CurrentInMagazine, 11);
    // The speed is the first reload time divided by the present one: 0.05 off 1.1 leaves 1.05.
    EXPECT_FLOAT_EQ(HeldInfo().Reloading.OverallReloadSpeed, 1.1f / 1.05f);

    game.Press("Start/Quick/**/Buy");
    game.RunSeconds(1);
    EXPECT_EQ(game.Balance(), 0);
    // Two steps make the pistol's first star due, so the button changes to the star and its price.
    // With a balance of 0 it can't be pressed, and no advert is offered in its place at this
    // level.
    EXPECT_EQ(game.Saved("pistol_weapon_upgrades"), R"({"Value":{"level":2,"starLevel":0}})");
    EXPECT_EQ(game.TextOf("Start/Quick/**/Buy/Action"), "evolve gun");
    EXPECT_EQ(game.TextOf("Start/Quick/**/Buy/Price"), "240$");
    EXPECT_FALSE(game.CanPress("Start/Quick/**/Buy") || game.IsShown("Start/Quick/**/Watch"));
}

TEST(WeaponScreens, AButtonReadsWhatItsNextPressTakesAndDoesAsSoonAsAPurchaseIsMade) {
    // Counts the pips that are fully opaque, so one that is still fading in or out isn't taken as
    // lit.
    const auto litPips = [](const std::string& pips) {
        int lit = 0;
        for (int i = 1; i <= 5; ++i)
            lit += TestGame::Find<engine::Image>(fmt::format("{}/{}/Lit", pips, i))->GetColor().a > 0.99f;
        return lit;
    };
    // The crossbow's first star takes two steps: 180, 205, the star for 355, then 255 and 280.
    for (const std::string screen : {"Weapons/Body/Showcase", "Start/Quick"}) {
        SCOPED_TRACE(screen);
        MenusGame game;
        // The five purchases come to 1275 and leave 68, so none of them fails for lack of money.
        game.SaveBalance(1343);
        // The pistol is set back to merely owned, which leaves the crossbow as the one equipped
        // weapon.
        SaveSystem::Save(EquipableItemData::ItemState::AvailableToEquip, "item_pistol");
        SaveSystem::Save(EquipableItemData::ItemState::Equipped, "item_crossbow");
        game.EnterEmptyLevel();
        if (screen.starts_with("Weapons")) game.Press("Start/Ways/Weapons");

        std::vector<int> pips;
        for (int press = 0; press < 5; ++press) {
            // Read as the last purchase is still being shown, and pressed once it is over.
            const std::string price = game.TextOf(screen + "/Sell/Buy/Price");
            // Added to the star count below as 0 or 1: the press must raise starLevel exactly when
            // the button spoke of a star.
            const bool star = game.TextOf(screen + "/Sell/Buy/Action") == "evolve gun";
            pips.push_back(litPips("**/Menus/" + screen + "/Pips"));
            game.RunSeconds(1);
            const int balance = game.Balance();
            const int stars = SaveSystem::Load("crossbow_weapon_upgrades", Upgrades()).starLevel;
            game.Press(screen + "/Sell/Buy");
            EXPECT_EQ(fmt::format("{}$", balance - game.Balance()), price) << press;
            EXPECT_EQ(SaveSystem::Load("crossbow_weapon_upgrades", Upgrades()).starLevel, stars + star) << press;
        }
        EXPECT_EQ(game.Balance(), 1343 - 180 - 205 - 355 - 255 - 280);
        // The pips count the steps towards the next star and were read before each press: none,
        // one, two with the star due, then none again after the star.
        EXPECT_THAT(pips, testing::ElementsAre(0, 1, 2, 0, 1));
    }
}

TEST(WeaponScreens, ARowOfWholeNumbersPromisesWhatItsNumberAndTheGunGain) {
    MenusGame game;
    game.SaveBalance(5000);
    SaveSystem::Save(EquipableItemData::ItemState::AvailableToEquip, "item_pistol");
    SaveSystem::Save(EquipableItemData::ItemState::Equipped, "item_smg");
    game.EnterEmptyLevel();
    const auto row = [&](const std::string& stat, const std::string& part) {
        return game.TextOf(fmt::format("Start/Quick/**/{}/Row/{}", stat, part));
    };
    // The magazine of 32 gains 2.5 and then 2.5 again: 34.5, then 37.
    for (const auto& [promised, magazine] : {std::pair("+2", 34), {"+3", 37}}) {
        // The promise is the difference of the whole numbers shown, 34 - 32 = 2 and then 37 - 34 =
        // 3. Rounding the gain of 2.5 by itself would promise the same both times.
        EXPECT_EQ(row("Ammo", "Added/Text"), promised);
        // Both texts are read before the press, because the row shows the next step's promise
        // afterwards.
        const int damage = std::stoi(row("Damage", "Value"));
        const std::string damagePromised = row("Damage", "Added/Text");
        game.Press("Start/Quick/**/Buy");
        game.RunSeconds(1.5f);
        EXPECT_EQ(std::stoi(row("Ammo", "Value")), magazine);
        EXPECT_EQ(Held()->CurrentAmmoInfo.Get().CurrentInMagazine, magazine);
        EXPECT_EQ(WithSign(static_cast<float>(std::stoi(row("Damage", "Value")) - damage)), damagePromised);
    }
}

TEST(WeaponScreens, FromLevelThreeAnAdvertBuysWhatMoneyCannot) {
    MenusGame game;
    game.SaveRunningLevel(3);
    // Two steps and no star put the pistol right before its first star, and the test gives no
    // money for it.
    SaveSystem::Save(Upgrades{2, 0}, "pistol_weapon_upgrades");
    SaveSystem::Save(EquipableItemData::ItemState::AdsAvailable, "item_shotgun");
    game.EnterEmptyLevel();
    game.Press("Start/Quick/**/Watch");
    game.WatchAdvert();
    EXPECT_EQ(game.TextOf("Start/Quick/PopUp"), "NEW SKIN!");
    EXPECT_EQ(game.Saved("pistol_weapon_upgrades"), R"({"Value":{"level":2,"starLevel":1}})");

    game.Press("Start/Ways/Weapons");
    game.Press("Weapons/**/Grid/shotgun");
    game.WatchAdvert();
    // The advert both opens the shotgun and equips it, shown by the 3, while the pistol falls back
    // to 1, owned but not in use.
    EXPECT_EQ(game.Saved("item_shotgun"), R"({"Value":3})");
    EXPECT_EQ(game.Saved("item_pistol"), R"({"Value":1})");
    // A superset is asked for, so further events may be reported without breaking the test.
    EXPECT_THAT(game.ReportedEvents(),
                testing::IsSupersetOf({R"(weapon_upgrade result="ads" weapon_id="pistol" level="2")",
                                       R"(open_weapon result="get_ads" placement="main_menu")"}));
}

TEST(WeaponScreens, AMaxedWeaponTakesNoMoney) {
    MenusGame game;
    game.SaveBalance(5000);
    // One purchase short of the end: 2 steps before the first star and 5 before each of the other
    // four make 22, and the fifth star is still to be bought.
    SaveSystem::Save(Upgrades{22, 4}, "pistol_weapon_upgrades");
    game.EnterEmptyLevel();
    game.Press("Start/Ways/Weapons");
    game.Press("Weapons/**/Buy");
    EXPECT_FALSE(game.IsShown("Weapons/**/Sell") || game.IsShown("Weapons/**/Damage/**/Added"));

    const int balance = game.Balance();
    // Calls the purchase directly on each view, since the button is hidden by now and a press
    // couldn't reach the check inside.
    for (const auto& view : engine::FindAllInScene<WeaponUpgradeView>()) view->PurchaseCurrencyFast();
    EXPECT_EQ(game.Balance(), balance);
}

TEST(WeaponScreens, ComparesEquipsAndThenSellsAnotherWeapon) {
    MenusGame game;
    game.SaveBalance(1000);
    SaveSystem::Save(EquipableItemData::ItemState::AvailableToEquip, "item_crossbow");
    game.EnterEmptyLevel();
    game.Press("Start/Ways/Weapons");
    // The smg has no record of being owned, so its cell is locked, and Equip waits until another
    // weapon is picked.
    EXPECT_FALSE(game.CanPress("Weapons/**/Grid/smg") || game.CanPress("Weapons/**/Equip"));

    game.Press("Weapons/**/Grid/crossbow");
    EXPECT_EQ(game.TextOf("Weapons/**/Showcase/Name"), "Crossbow");
    // The crossbow's 130 against the pistol's 36.
    EXPECT_EQ(game.TextOf("Weapons/**/Damage/**/Compared"), "+94");
    EXPECT_EQ(game.TextOf("Weapons/**/Reload/**/Compared"), "-0.2");
    // A weapon that is only being looked at can't be upgraded; the Buy button below comes back
    // once it is equipped.
    EXPECT_FALSE(game.IsShown("Weapons/**/Sell"));

    game.Press("Weapons/**/Equip");
    game.Press("Weapons/**/Buy");
    game.RunSeconds(1.5f);
    EXPECT_EQ(game.TextOf("Weapons/**/Damage/**/Value"), "145");
    // A launcher deals its damage through the projectile, so the upgrade from 130 to 145 has to
    // arrive there.
    EXPECT_EQ(Held()->EInfo().As<LauncherInfo>()->Launching.Projectile()->MaxDamage(), 145);
    EXPECT_TRUE(game.Object("**/Player/Hero/**/crossbow").IsActive());

    game.Press("Weapons/**/Back");
    // One step was bought for 180 on the other screen, and the quick panel already asks for the
    // second.
    EXPECT_EQ(game.TextOf("Start/Quick/**/Buy/Price"), "205$");
}

TEST(WeaponScreens, AnInformationScreenWritesOutTheComparedWeapon) {
    MenusGame game;
    game.EnterEmptyLevel();
    WeaponUpgradeView& view = *game.Find<WeaponUpgradeView>("**/Menus/Unlock");
    view.ChangeWeapon(engine::Assets::Load<WeaponBaseItem>("armoury/pistol/stats"));
    view.ChangeCompareWeapon(engine::Assets::Load<WeaponBaseItem>("armoury/crossbow/stats"));
    // With a weapon to compare, the value is that of the compared one, 130, and not the pistol's
    // 36.
    EXPECT_EQ(game.TextOf("Unlock/**/Damage/**/Value"), "130");
    EXPECT_EQ(game.TextOf("Unlock/**/Damage/**/Compared"), "+94");

    // Made the current one, the compared weapon is no longer set against itself.
    view.ChangeWeapon(engine::Assets::Load<WeaponBaseItem>("armoury/crossbow/stats"));
    EXPECT_EQ(game.TextOf("Unlock/**/Damage/**/Value"), "130");
    EXPECT_FALSE(game.IsShown("Unlock/**/Damage/**/Compared"));
    // Returning to the pistol gives its own 36, which shows that the comparison was dropped for
    // good and not just hidden.
    view.ChangeWeapon(engine::Assets::Load<WeaponBaseItem>("armoury/pistol/stats"));
    EXPECT_EQ(game.TextOf("Unlock/**/Damage/**/Value"), "36");
}

TEST(WeaponScreens, TheHeroOfTheSplashAndOfTheOutfitsHoldsTheEquippedWeapon) {
    // Collects all the weapons switched on, so that two models shown at once fail the test as
    // surely as none.
    const auto heldBy = [](engine::SceneObject& hero) {
        std::vector<std::string> held;
        for (const engine::SceneObject* weapon : hero.Find("**/Weapon")->Children()) {
            if (weapon->IsActiveSelf()) held.push_back(weapon->Name());
        }
        return held;
    };
    for (const std::string equipped : {"pistol", "smg"}) {
        MenusGame game;
        SaveSystem::Save(1, "item_pistol");
        // Must follow the line above: for the pistol both write the same key, and the 3 for
        // equipped has to win.
        SaveSystem::Save(3, "item_" + equipped);
        game.Restart();
        game.OpenScene("Splash");
        game.RunFrames(3);
        EXPECT_THAT(heldBy(game.Object("Splash/**/Hero")), testing::ElementsAre(equipped));

        game.Add(R"({"components": {"Canvas": {}}, "children": [{"template": "menus/outfits"}]})");
        game.Find<Navigation_Flow::Scripts::Navigation>("**/Outfits")->Open();
        game.RunFrames(3);
        EXPECT_THAT(heldBy(game.Object("**/Outfits/**/Hero")), testing::ElementsAre(equipped));
    }
}

TEST(WeaponReloadSpeedChanger, StopsAtItsMaximum) {
    MenusGame game;
    game.EnterEmptyLevel(R"({"components": {"WeaponReloadSpeedChanger": {"_weaponInfos": [
        {"weapon": "/**/Player/**/Pistol", "stepPerUpgrade": 0.1, "maxReloadSpeed": 1.5}]}}})");
    // Level 2 gives 1 + 2 x 0.1 = 1.2. Level 10 would give 2 and is held at 1.5.
    for (const auto& [level, speed] : {std::pair(2, 1.2f), {10, 1.5f}}) {
        game.Find<WeaponReloadSpeedChanger>()->Upgrade(level);
        game.RunFrames(3);
        EXPECT_FLOAT_EQ(HeldInfo().Reloading.OverallReloadSpeed, speed);
    }
}

TEST(SniperOnly, ALaunchStraightIntoItKeepsAndUsesTheRiflesUpgrades) {
    MenusGame game;
    game.SaveBalance(1000);
    // Three steps with the first star taken, so the next purchase is a step and leads to level 4.
    // These upgrades have a key of their own and are kept although no ownership is saved.
    SaveSystem::Save(Upgrades{3, 1}, "hunting_rifle_weapon_upgrades");
    game.EnterEmptyLevel(R"({"components": {"SniperOnly": {"_sniperData": "armoury/hunting_rifle/ownership"}}})");
    EXPECT_EQ(Held()->Object().Name(), "HuntingRifle");
    EXPECT_EQ(HeldInfo().Projectile.RayImpact.MaxDamage(), 150);
    EXPECT_TRUE(game.Object("**/Player/Hero/**/hunting_rifle").IsActive());

    game.Press("Start/Quick/**/Buy");
    EXPECT_EQ(game.Saved("hunting_rifle_weapon_upgrades"), R"({"Value":{"level":4,"starLevel":1}})");
    EXPECT_EQ(game.Saved("item_hunting_rifle"), "") << "it is only lent";
}

}  // namespace
