/*
 * Tests the records behind the weapons: prices and stats of a WeaponBaseItem, the magazine size
 * worked out from it, which weapon ItemSelector leaves equipped, and how ItemProgressManagement
 * opens a weapon win by win. Each test starts a TestGame, writes saves where it needs a past, and
 * then creates or loads the objects, which take up those saves as they start. Results are read
 * from the live objects and from the save keys, so the order of saving, creating, running frames
 * and checking has to be kept.
 */
#include "foundation/shell/save_system.h"
#include "meta/shop/upgrade_item_data.h"
#include "meta/weapons/item_selector.h"
#include "meta/weapons/unlock_progress.h"
#include "meta/weapons/weapon_appliers.h"
#include "player/weapons/projectile_weapon_info.h"
#include "support/test_game.h"

using Saves::SaveSystem;
using ItemState = EquipableItemData::ItemState;

namespace {

// The ID goes into the save key, so a second call with the same flag in one TestGame gives a new
// object that takes up the purchases of the first. Reload time improves downwards, which is why
// its maximumValue lies below its minimalValue. Initialize comes last, once the ID and the ranges
// are set.
WeaponBaseItem& MakeWeapon(bool easyFirstStar) {
    WeaponBaseItem& weapon = *engine::Assets::Create<WeaponBaseItem>();
    weapon.ID = easyFirstStar ? "easy" : "plain";
    weapon.FirstStarEasyUpgrade = easyFirstStar;
    weapon.StartPrice = 100;
    weapon.StepPrice = 10;
    weapon.Damage = {.initialValue = 10, .maximumValue = 35};
    weapon.ReloadDuration = {.initialValue = 2, .minimalValue = 3, .maximumValue = 1};
    weapon.Initialize();
    return weapon;
}

TEST(WeaponBaseItem, SellsStepsAndStarsInOrderAndReloadsToTheSameStats) {
    // In purchases a dot is a step and an asterisk a star. The plain weapon gains 25 damage over
    // 25 steps, 1 each. The easy one gets its first star after two steps, worth 2.5 each, and
    // still ends at 10 + 5 + 20 = 35. The first star costs 100 + 5 x 10 + 50 = 200, or 100 + 2 x
    // 10 + 50 = 170.
    const struct {
        bool easy;
        std::string purchases;
        float firstDamage;
        int firstStarPrice;
    } cases[] = {{false, ".....*.....*.....*.....*.....*", 11, 200}, {true, "..*.....*.....*.....*.....*", 12.5f, 170}};
    TestGame game;
    for (const auto& [easy, purchases, firstDamage, firstStarPrice] : cases) {
        WeaponBaseItem& weapon = MakeWeapon(easy);
        EXPECT_EQ(weapon.Damage.GetNextValue(0, easy), firstDamage);
        std::string bought;
        // The plain run takes 30 purchases and the easy one 27, so the limit of 40 matters only if
        // a weapon never gets maxed.
        while (!weapon.IsMaxed() && bought.size() < 40) {
            // Read before the purchase, because afterwards the level already belongs to the next
            // step.
            const float promised = weapon.ReloadDuration.GetDifferenceOnUpgrade(weapon.UpgradeLevel(), easy);
            const float before = weapon.ReloadDuration.currentValue;
            if (weapon.IsStarUpgradeState()) {
                EXPECT_TRUE(weapon.StarLevel() > 0 || weapon.CurrentPrice() == firstStarPrice);
                weapon.UpgradeStar();
                bought += '*';
            } else {
                weapon.Update();
                EXPECT_NEAR(weapon.ReloadDuration.currentValue - before, promised, 1e-5f) << bought;
                bought += '.';
            }
            // Loads the same ID anew after each purchase, so a step or star that was applied but
            // not saved shows up at once.
            const WeaponBaseItem& reloaded = MakeWeapon(easy);
            EXPECT_EQ(reloaded.Damage.currentValue, weapon.Damage.currentValue);
            EXPECT_EQ(reloaded.CurrentPrice(), weapon.CurrentPrice());
        }
        EXPECT_EQ(bought, purchases);
        EXPECT_TRUE(weapon.Damage.IsMaxed() && weapon.ReloadDuration.IsMaxed());
        EXPECT_EQ(weapon.Damage.GetDifferenceOnUpgrade(weapon.UpgradeLevel(), easy), 0);

        // Counting begins after the last real purchase, so the expected 0 speaks for the refused
        // Update alone.
        const EventCounter upgrades(weapon.OnUpgraded);
        weapon.Update();
        EXPECT_EQ(upgrades.Count(), 0);
    }
}

// Both are bound to controls, which may be pressed at any time: only the purchase that is due is made.
TEST(WeaponBaseItem, StepsAndStarsBoughtOutOfTurnChangeNothing) {
    TestGame game;
    WeaponBaseItem& weapon = MakeWeapon(false);
    const EventCounter upgrades(weapon.OnUpgraded);
    weapon.UpgradeStar();
    EXPECT_EQ(weapon.StarLevel(), 0);
    // Five steps go through, and the sixth call finds the star due and is refused without an
    // event. In the same way the second UpgradeStar below is refused, as more steps have to come
    // first.
    for (int call = 0; call < 6; ++call) weapon.Update();
    EXPECT_EQ(weapon.UpgradeLevel(), 5);
    EXPECT_EQ(upgrades.Count(), 5);
    weapon.UpgradeStar();
    weapon.UpgradeStar();
    EXPECT_EQ(weapon.StarLevel(), 1);
    EXPECT_EQ(SaveSystem::Load("plain_weapon_upgrades", WeaponBaseItem::SaveData()).starLevel, 1);
}

TEST(WeaponBaseItem, SavedStepsAndStarsAreMadeToFit) {
    TestGame game;
    // Steps and stars must agree: 7 steps can't be reached without the star after the fifth, so it
    // is added, while 1 step leaves no room for any star. Negative numbers rise to 0, and 999 with
    // 9 drops to the full 25 and 5.
    const struct {
        WeaponBaseItem::SaveData saved, loaded;
    } cases[] = {{{7, 0}, {7, 1}}, {{1, 5}, {1, 0}}, {{-4, -1}, {0, 0}}, {{999, 9}, {25, 5}}};
    for (const auto& [saved, loaded] : cases) {
        SaveSystem::Save(saved, "plain_weapon_upgrades");
        const WeaponBaseItem& weapon = MakeWeapon(false);
        EXPECT_EQ(std::pair(weapon.UpgradeLevel(), weapon.StarLevel()), std::pair(loaded.level, loaded.starLevel));
    }
}

TEST(WeaponAmmoCountChanger, OnlyTheLevelsBonusPassesTheMaximum) {
    TestGame game;
    UpgradeItemData& shopBonus = *engine::Assets::Create<UpgradeItemData>();
    shopBonus.InitialValue = 3.9f;
    shopBonus.Initialize();
    WeaponBaseItem& weapon = MakeWeapon(false);
    weapon.Ammo = {.currentValue = 12.7f, .minimalValue = 5, .maximumValue = 30, .additionalUpgrade = shopBonus};
    weapon.AdditionalAmmo = {.levels = {2}, .additionalValue = 4};
    // Both parts are cut to whole rounds before they are added: 12 + 3 = 15, where 12.7 + 3.9 =
    // 16.6 would give 16. The bonus listed for level 2 doesn't count yet.
    EXPECT_EQ(WeaponAmmoCountChanger::MagazineSizeOf(weapon), 15);

    weapon.Ammo.currentValue = 29;
    weapon.AdditionalAmmo.levels.push_back(1);
    // 29 + 3 is held at the maximum of 30, and the level's 4 then goes on top. A weapon with
    // nothing bought gets the bonus listed for 1.
    EXPECT_EQ(WeaponAmmoCountChanger::MagazineSizeOf(weapon), 34);

    // A record promising more than any magazine holds gives the largest, without overflowing on the way.
    weapon.Ammo = {.currentValue = 3e38f, .minimalValue = 5, .maximumValue = 3e38f, .additionalUpgrade = shopBonus};
    // Added as floats, the two would pass the largest float, about 3.4e38, and become infinite.
    weapon.AdditionalAmmo.additionalValue = 3e38f;
    EXPECT_EQ(WeaponAmmoCountChanger::MagazineSizeOf(weapon),
              Vantor::Equipment::ProjectileWeaponInfo::ShootingInfo::kMostRounds);
}

EquipableItemData& Ownership(const std::string& id) {
    return *engine::Assets::Load<EquipableItemData>("armoury/" + id + "/ownership");
}

// Saves must be written before this call, since the selector takes them up during the three
// frames. The braces are doubled because fmt reads single ones as placeholders.
void AddSelector(TestGame& game, bool pistolForTest) {
    game.Add(
        fmt::format(R"({{"children": [{{"name": "Equip", "children": [{{"template": "ui/button"}}]}}], "components": {{
        "ItemSelector": {{"_viewPrefab": "menus/parts/weapon-cell", "_equipButton": "Equip", "_itemList": [
            {{"item": "armoury/pistol/ownership", "manuallyAvailable": {}}}, {{"item": "armoury/smg/ownership"}}]}}}}}})",
                    pistolForTest));
    game.RunFrames(3);
}

TEST(ItemSelector, OfTwoWeaponsSavedAsEquippedTheLaterStays) {
    TestGame game;
    SaveSystem::Save(ItemState::Equipped, "item_smg");
    AddSelector(game, false);
    EXPECT_TRUE(Ownership("smg").IsEquipped());
    // The default of -1 stands for a missing record, so the 1 shows that the pistol's step back
    // was saved.
    EXPECT_EQ(SaveSystem::Load("item_pistol", -1), 1);
}

TEST(ItemSelector, AWeaponSavedInAStateThatDoesNotExistIsBackAtItsFirstState) {
    TestGame game;
    SaveSystem::Save(9, "item_smg");
    AddSelector(game, false);
    EXPECT_EQ(Ownership("smg").State(), ItemState::NotAvailable);
    EXPECT_EQ(game.Warnings().size(), 1u);
}

TEST(ItemSelector, TestModeSavesNothing) {
    TestGame game;
    SaveSystem::Save(ItemState::Equipped, "item_smg");
    AddSelector(game, true);
    EXPECT_TRUE(Ownership("pistol").IsEquipped());
    EXPECT_EQ(Ownership("smg").State(), ItemState::AvailableToEquip);

    game.Find<ItemSelector>()->Select(Ownership("smg"));
    game.Find<ItemSelector>()->Equip();
    EXPECT_FALSE(Ownership("pistol").IsEquipped());
    // Still no record, although the pistol was equipped and then replaced by the smg.
    EXPECT_EQ(SaveSystem::Load("item_pistol", -1), -1);
}

/// Returns the wins that it takes, each in a run of its own.
int WinsUntilOpened(TestGame& game, float step) {
    // Restart begins a new run while the saved progress carries over. Nine wins without an opening
    // count as never and give 0.
    for (int wins = 1; wins < 10; ++wins) {
        game.Restart();
        game.Add(fmt::format(
            R"({{"components": {{"ItemProgressManagement": {{"_itemTakeType": "Random", "_progressItemData": [
            {{"ProgressItemData": "armoury/smg/ownership", "ProgressStep": {}}}]}}}}}})",
            step));
        game.RunFrames();
        ItemProgressManagement& progress = *game.Find<ItemProgressManagement>();
        // The counters must exist before LaunchProgress to catch every event. Exactly one of the
        // two events may come, and the smg is equipped just when it is the one for full progress.
        const EventCounter announced(progress.onProgressFinishedWithProgressFull),
            finished(progress.onProgressFinished);
        progress.LaunchProgress();
        game.RunFrames(2);
        progress.Finish();
        game.RunSeconds(0.3f);
        EXPECT_EQ(announced.Count() + finished.Count(), 1);
        EXPECT_EQ(announced.Count() == 1, Ownership("smg").IsEquipped()) << step;
        if (announced.Count() > 0) return wins;
    }
    return 0;
}

TEST(ItemProgressManagement, AWeaponIsHandedOverExactlyWhenItIsAnnounced) {
    TestGame game;
    // A total of 0.99 already counts as full, so three wins of 0.33 are enough. With 0.6 the
    // second win passes the end, and a step of 0 never gets there.
    for (const auto& [step, wins] : {std::pair(0.25f, 4), {0.6f, 2}, {0.33f, 3}, {0.99f, 1}, {0.0f, 0}}) {
        EXPECT_EQ(WinsUntilOpened(game, step), wins) << step;
        const auto settings = engine::Assets::Create<ScriptableSettingManager>();
        // Wipes the progress between the steps, as an smg opened by one of them would otherwise
        // spoil the count of the next.
        settings->Settings = {{true, engine::Assets::Load<ScriptableSetting>("armoury/progress_settings")}};
        settings->Clear();
        settings->Default();
    }
}

TEST(ItemProgressManagement, AFullRecordIsOfferedForAnAdvertAndTheNextIsChosen) {
    TestGame game;
    SaveSystem::Save(0.99f, "item_progress_smg");
    SaveSystem::Save(std::string("smg"), "item_progressing");
    game.Add(
        R"({"components": {"ItemProgressManagement": {"_progressItemData": ["armoury/smg/progress", "armoury/shotgun/progress"]}}})");
    game.RunFrames();
    EXPECT_EQ(Ownership("smg").State(), ItemState::AdsAvailable);
    EXPECT_EQ(SaveSystem::Load("item_progressing", std::string()), "shotgun");
}

}  // namespace
